/*
 * Tells the player about broken data files and, where needed, ends the program. loadShippedRCMFile
 * and loadShippedImage load a file, judge the fault with shippedFaultAt and pass it to
 * reportShippedFile, which shows each path's notice once per run. Files a screen cannot do without
 * are gathered in one static list: watchIndispensableFiles empties it, noteIndispensableFile adds
 * to it while loading, and endIfIndispensableFilesBroken then ends the program through
 * stopForBrokenInstall if anything was noted. That list is only useful when these calls come in
 * that order.
 */
#include "framework/data/ShippedFiles.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Report.h"

namespace {

const char* const kMend = "Installing the game again brings it back.";
const char* const kGoesOn = "The game goes on, but without what the file holds.";
const char* const kCloses = "The game cannot be played without it and closes now. Your progress is kept as it was.";

std::vector<std::pair<std::string, ShippedFault>>& indispensable() {
    static std::vector<std::pair<std::string, ShippedFault>> noted;
    return noted;
}

const char* faultWord(ShippedFault fault) { return fault == ShippedFault::Missing ? "missing" : "damaged"; }

}  // namespace

ShippedFault shippedFaultAt(const std::string& path) {
    return platform::fileType(path) == platform::PATH_FILE ? ShippedFault::Damaged : ShippedFault::Missing;
}

std::string shippedFileName(const std::string& path) {
    // With bdir "/g/data/" and path "/g/data/a.rcm" the result is "a.rcm"; an empty bdir or a path
    // outside it comes back whole.
    if (!bdir.empty() && path.compare(0, bdir.size(), bdir) == 0) return path.substr(bdir.size());
    return path;
}

std::string shippedFileMessage(const std::string& path, ShippedFault fault, const std::string& consequence) {
    return std::string("A file that came with the game is ") + faultWord(fault) + ": " + shippedFileName(path) +
           "\n\n" + consequence + "\n\n" + kMend;
}

void reportShippedFile(const std::string& path, ShippedFault fault) {
    static std::set<std::string> told;
    // insert fails for a path already in the set, so repeated loads stay silent; the match is
    // exact, so one file reached by two spellings is told twice.
    if (!told.insert(path).second) return;
    platform::notice(shippedFileMessage(path, fault, kGoesOn));
}

std::unique_ptr<TRCMFile> loadShippedRCMFile(const std::string& path, const std::string& countEntry) {
    auto file = loadRCMFile(path);
    // loadRCMFile returns a file either way, so the fault comes from the file system and not from
    // the load.
    const ShippedFault fault = shippedFaultAt(path);
    if (fault == ShippedFault::Missing) {
        reportShippedFile(path, fault);
        return file;
    }
    // Random bytes or a cut-off copy lose the count that heads every table.
    if (!(file->getFloat(countEntry, 0) >= 1)) {
        reportShippedFile(path, ShippedFault::Damaged);
        // The partly read tree is dropped and a fresh empty file is returned in its place.
        return createRCMFile();
    }
    return file;
}

platform::ImagePtr loadShippedImage(const std::string& path) {
    platform::ImagePtr img = platform::loadImage(path);
    if (!img) reportShippedFile(path, shippedFaultAt(path));
    return img;
}

void watchIndispensableFiles() { indispensable().clear(); }

void noteIndispensableFile(const std::string& path, ShippedFault fault) {
    // The first fault noted for a path is kept; later notes for it are ignored.
    for (const auto& noted : indispensable())
        if (noted.first == path) return;
    indispensable().emplace_back(path, fault);
}

void endIfIndispensableFilesBroken() {
    const auto& noted = indispensable();
    if (noted.empty()) return;
    // stopForShippedFile does not return, so the list below is built only for two or more files.
    if (noted.size() == 1) stopForShippedFile(noted[0].first, noted[0].second, 1);
    std::string list;
    // Each file adds a line such as "\n    a.rcm (missing)".
    for (const auto& [path, fault] : noted) list += "\n    " + shippedFileName(path) + " (" + faultWord(fault) + ")";
    stopForBrokenInstall(std::string("Files that came with the game are missing or damaged:") + list +
                             "\n\nThe game cannot be played without them and closes now. Your progress is kept as "
                             "it was.\n\nInstalling the game again brings them back.",
                         1);
}

void stopForShippedFile(const std::string& path, ShippedFault fault, int status) {
    stopForBrokenInstall(shippedFileMessage(path, fault, kCloses), status);
}

void stopForBrokenInstall(const std::string& message, int status) {
    std::fflush(stdout);  // what was said before stays before the message
    platform::warn(message);
    platform::notice(message);
    std::_Exit(status);
}
