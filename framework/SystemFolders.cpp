#include "framework/SystemFolders.h"


#include "platform/App.h"
#include "platform/FileGuards.h"
#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/Report.h"

std::string bdir;
std::string myFolderName = "Emberwick";
std::string myDocsFolder;
std::string Paths::profilesPath;
std::string Paths::profilesMainFile;

std::string bundleResourceBase(const std::string& programPath) {
    std::string base;
    const size_t debugApp = programPath.find(".debug.app/");
    if (debugApp != std::string::npos) {
        base = programPath.substr(0, debugApp + 1) + "app/Contents/Resources/";
    } else {
        const size_t app = programPath.find(".app/");
        if (app != std::string::npos) base = programPath.substr(0, app + 1) + "app/Contents/Resources/";
        else base = "app/Contents/Resources/";
    }
    if (platform::fileType(base + "gfx") == platform::PATH_NONE) base.clear();
    return base;
}

std::string GetBundleResourceURL(const std::string& file, const std::string& folder) {
    std::string base = bundleResourceBase(platform::programPath());
    platform::say(base);
    if (!folder.empty()) base += folder + "/";
    return base + file;
}

std::string HomeDir() {
    std::string home = platform::homeFolder();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    if (home == "/") home.clear();
    return home;
}

int GetDataFolders() {
    myDocsFolder = HomeDir() + "/Library/Preferences/." + myFolderName;
    // Created with missing parents: ~/Library/Preferences does not exist on
    // every system, and without it no setting or profile could ever be saved.
    if (platform::fileType(myDocsFolder) == platform::PATH_NONE) platform::createFolder(myDocsFolder);
    // Before anything else is made, checked or cleared there: a copy that is
    // not alone must leave the folder as the running one keeps it.
    if (!claimUserFolder()) return kUserFolderInUse;
    if (platform::fileType(myDocsFolder + "/Data") == platform::PATH_NONE) platform::createFolder(myDocsFolder + "/Data");
    if (platform::fileType(myDocsFolder + "/Profiles") == platform::PATH_NONE)
        platform::createFolder(myDocsFolder + "/Profiles");
    for (char& c : myDocsFolder)
        if (c == '\\') c = '/';
    checkUserFolder();
    return 0;
}

bool claimUserFolder() {
    static auto* lock = new platform::FileLock();
    const std::string path = myDocsFolder + "/running.lock";
    if (lock->held() && lock->path() == path) return true;
    std::string why;
    switch (lock->take(path, why)) {
        case platform::FileLock::Result::Held: return true;
        case platform::FileLock::Result::Taken: return false;
        case platform::FileLock::Result::Failed: break;
    }
    // Where no lock can be made, no file can be saved either: the folder
    // check that follows tells the player so.
    platform::warn("Cannot lock " + path + " (" + why + "); another copy of the game would not be noticed");
    return true;
}

std::string userFolderInUseMessage() {
    // Short lines: the message box of some systems does not wrap them.
    return "The game (or its level editor) is already running for you.\n\n"
           "Only one copy can run at a time, so that neither saves over\n"
           "what the other has played: this one closes now, without saving anything.\n\n"
           "Switch to the window that is already open, or close it and start again.";
}

namespace {

// One message for the whole run instead of one failure per file; the game
// goes on with what it has in memory, and the files saved before stay.
void tellCannotSave(const std::string& what) {
    platform::notice("Your settings and progress cannot be saved: " + what +
                     ". The game goes on, but what you change will be lost when it ends.");
}

}  // namespace

bool checkUserFolder() {
    std::string why;
    for (const char* sub : {"/Data", "/Profiles"}) {
        if (platform::folderWritable(myDocsFolder + sub, why)) continue;
        tellCannotSave("the folder " + myDocsFolder + sub + " " + why);
        platform::refuseWritesUnder(myDocsFolder);
        platform::onWriteFailure(nullptr);
        return false;
    }
    platform::refuseWritesUnder("");
    // A folder that takes files at start can still refuse them later (the
    // disk fills up): the first save that fails is told, the rest only logged.
    const std::string inside = myDocsFolder + "/";
    platform::onWriteFailure([inside, told = false](const std::string& path, const std::string& why) mutable {
        if (told || path.compare(0, inside.size(), inside) != 0) return;
        told = true;
        tellCannotSave("the file " + path + " cannot be written (" + why + ")");
    });
    // Temporary files of a save that was cut short; the old files stand.
    platform::removeStaleTempFiles(myDocsFolder);
    return true;
}

std::string GetSpecialFolder() { return ""; }

bool saneUserFile(const std::string& path, std::string* why) {
    std::string reason;
    const long long size = platform::fileSize(path);
    if (platform::fileType(path) == platform::PATH_NONE) reason = "there is no such file";
    else if (!platform::regularFile(path)) reason = "it is no plain file (a folder, a pipe or a device)";
    else if (size < 0 || size > kMostUserFileBytes)
        reason = "it is larger than any file the game writes (over " + std::to_string(kMostUserFileBytes >> 20) + " MB)";
    if (why) *why = reason;
    return reason.empty();
}

int Paths::getPaths() {
    profilesPath = myDocsFolder + "/Profiles/";
    profilesMainFile = profilesPath + "profiles.dat";
    return 0;
}
