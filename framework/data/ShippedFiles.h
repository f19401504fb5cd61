// The files of the data folder come with the game and are only read. One that
// is missing or damaged means the installation is broken, which only a new
// installation mends; the player is told so here, in one voice, whichever
// loader met the fault.
#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"

class TRCMFile;

enum class ShippedFault { Missing, Damaged };

// Missing when no regular file is at path (nothing, a folder), else Damaged.
ShippedFault shippedFaultAt(const std::string& path);
// The file's name as the player finds it in the data folder (the data root cut off).
std::string shippedFileName(const std::string& path);
// What the player reads: which file, what is wrong with it, what it means for
// the game (consequence, a sentence), and how to mend it.
std::string shippedFileMessage(const std::string& path, ShippedFault fault, const std::string& consequence);

// Tells the player about a broken file once per file and run, however often
// it is read again; the game goes on without what the file held.
void reportShippedFile(const std::string& path, ShippedFault fault);

// A data table of the data folder. Missing, or without its count entry (a
// positive number that every copy of the table holds), it is reported and
// read as an empty file, so no half-read garbage reaches the game.
std::unique_ptr<TRCMFile> loadShippedRCMFile(const std::string& path, const std::string& countEntry);
// A picture of the data folder; a missing or unreadable one is reported.
platform::ImagePtr loadShippedImage(const std::string& path);

// Files that a screen cannot do without (a layout holding the only way out of
// it). Noted while the game loads; once loading is done, any noted file ends
// the start with one notice naming them all. Nothing is saved on that way out:
// the player's files stay as they were.
void watchIndispensableFiles();  // forget what earlier loads noted
void noteIndispensableFile(const std::string& path, ShippedFault fault);
void endIfIndispensableFilesBroken();

// Ends the program at once with the given status after telling the player
// (standard error and a notice, a message box even where no window is open
// yet). The exit hook does not run, so state that was never loaded whole is
// not saved over the player's files.
[[noreturn]] void stopForBrokenInstall(const std::string& message, int status);
// The same for one file the game cannot run without.
[[noreturn]] void stopForShippedFile(const std::string& path, ShippedFault fault, int status);
