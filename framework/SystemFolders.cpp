#include "framework/SystemFolders.h"


#include "platform/App.h"
#include "platform/FileGuards.h"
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
    if (platform::fileType(myDocsFolder + "/Data") == platform::PATH_NONE) platform::createFolder(myDocsFolder + "/Data");
    if (platform::fileType(myDocsFolder + "/Profiles") == platform::PATH_NONE)
        platform::createFolder(myDocsFolder + "/Profiles");
    for (char& c : myDocsFolder)
        if (c == '\\') c = '/';
    checkUserFolder();
    return 0;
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

bool saneUserFile(const std::string& path) {
    const long long size = platform::fileSize(path);
    return platform::regularFile(path) && size >= 0 && size <= kMostUserFileBytes;
}

int Paths::getPaths() {
    profilesPath = myDocsFolder + "/Profiles/";
    profilesMainFile = profilesPath + "profiles.dat";
    return 0;
}
