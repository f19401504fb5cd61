// The player's own files (the profile list, each profile's file) are rewritten
// whole by the game. One that exists but cannot be read whole (random bytes, a
// brace missing, cut short) would be replaced at the next save by what little
// was read of it, and the player's progress would be gone without a word.
// Before that can happen, such a file is copied beside itself under a name of
// its own (profiles.dat.damaged, then profiles.dat.damaged2, ...; an earlier
// copy is never overwritten, and only the newest few are kept), and the game
// goes on as if it were missing. A file the system refuses to read (its
// permissions) is not damaged: it is left as it is and never written over. What
// happened in a run is gathered so the player can be told once.
#pragma once

#include <string>
#include <vector>

class TRCMFile;

enum class TFileRead {
    Missing,     // nothing at the path
    Whole,       // read whole into the file object
    Damaged,     // not read; a copy was kept aside
    Unsaved,     // not read, and the copy could not be written either
    Unreadable,  // the system refused to read it; left as it is
};

// Copies kept beside one file: the newest this many; older ones are removed.
constexpr int kCopiesKept = 3;

// Reads path into f when it is a group::entry file that holds the top group
// `group` and whose braces all close. Otherwise leaves f empty and, when the
// file exists, keeps it aside: copied, or moved when it is no sane player's
// file (saneUserFile), so that it is never read; or, when it cannot be read
// at all, leaves it untouched.
TFileRead readWholeOrKeepAside(const std::string& path, const std::string& group, TRCMFile& f);

// Keeps aside a file that read whole but whose content the caller found
// wrong, as readWholeOrKeepAside does with one that does not read whole.
TFileRead keepAside(const std::string& path);

// The text of a player's file when it is a plain file of a sane size that
// reads whole with the top group `group`; false otherwise. Nothing is kept
// aside: for looking at files the run may not own.
bool readPlayerFile(const std::string& path, const std::string& group, std::string& text);

// 1 when text reads whole as a file with the top group `group`: every "{" is
// closed, no "}" closes what was not opened, and the group is there.
bool readsWhole(const std::string& text, const std::string& group);

// The name for the next copy kept beside path: one number past the newest
// copy there (path.damaged counts as the first).
std::string keptAsideName(const std::string& path);

// False for a file that could be neither read whole nor copied, or not read
// at all: the run leaves it as it stands rather than write over the only copy.
bool mayWriteOver(const std::string& path);

// What was done with one file that could not be used.
struct TKeptFile {
    enum class How { Copied, LeftUntouched, CannotRead };
    How how = How::Copied;
    std::string file;  // the file itself
    std::string copy;  // where it was kept (Copied)
    std::string why;   // why it could not be read (CannotRead)
};

// The files handled since the last take, for one message to the player;
// taking empties the list.
std::vector<TKeptFile> takeKeptAsideReport();
// The message for them, in plain words ("" when there are none). The files
// in madeAgain were rebuilt from elsewhere (the caller says how, after this
// text): the message does not say the game goes on without them.
std::string keptAsideMessage(const std::vector<TKeptFile>& report, const std::vector<std::string>& madeAgain = {});
