// Where the game reads its content and writes the player's state.
#pragma once

#include <string>

// Data root: the bundle's resources folder with a trailing "/", or "" for the
// current folder. Every asset path is bdir + a relative path.
extern std::string bdir;
// Name of the per-user folder without its leading dot.
extern std::string myFolderName;
// The per-user folder, without a trailing "/":
// <home>/Library/Preferences/.<myFolderName>, holding Data/ and Profiles/.
extern std::string myDocsFolder;

// The path of file (in folder, when given) under the data root found from the
// running program's bundle; prints the root on standard output.
std::string GetBundleResourceURL(const std::string& file, const std::string& folder);
// The same rule for a given program path (the part that does not ask the system).
std::string bundleResourceBase(const std::string& programPath);
// The user's home folder without a trailing "/", or "" when unknown.
std::string HomeDir();
// Sets myDocsFolder and creates the per-user tree with its missing parents.
// Then claims it (claimUserFolder) and checks it (checkUserFolder). Returns
// 0, or kUserFolderInUse, having checked and written nothing, when another
// running copy holds the folder.
constexpr int kUserFolderInUse = 1;
int GetDataFolders();
// Takes the per-user folder for this process: false when another running
// copy of the game, or of its level editor, holds it (both read and write the
// same settings and profiles, and the one that ends last would save its older
// state over the other's). Held until the process ends; a copy that crashed
// holds nothing. Calling it again in the holding process is harmless. A lock
// that cannot be made at all (a read-only folder) is reported on standard
// error and does not stop the game.
bool claimUserFolder();
// What a copy that found the folder held tells the player before it ends.
std::string userFolderInUseMessage();
// False, after one notice to the player, when the per-user folders cannot be
// written: every write there is then refused quietly. Otherwise clears the
// temporary files that interrupted saves of earlier runs left behind, and
// from then on the first write there that fails (a full disk) gets the same
// one notice, with the file and the reason.
bool checkUserFolder();
std::string GetSpecialFolder();

// A file of the player's (or a level file someone names by hand) is a few
// kilobytes. One past this size, or one that is not a plain file (a link to a
// device, a pipe, a folder), is no file the game wrote: it is never read
// (reading a pipe waits for ever, a device never ends), and counts as damaged.
// why, when given, gets the reason in plain words for a false.
constexpr long long kMostUserFileBytes = 4LL * 1024 * 1024;
bool saneUserFile(const std::string& path, std::string* why = nullptr);

class Paths {
public:
    // Sets the profile folder and list file from myDocsFolder.
    static int getPaths();
    static std::string profilesPath;     // myDocsFolder + "/Profiles/"
    static std::string profilesMainFile; // profilesPath + "profiles.dat"
};
