/*
 * Gathers the run's start into one sequence: emberwickMain sets the data root and marker files,
 * lets compose create the shared objects, claims the per-user folder, reads the language, installs
 * the hot-key and exit hooks, then hands over to init and start. Saving goes through a table of
 * steps indexed by SaveStep that the composition fills; ending and the save hot key run whichever
 * steps are set.
 */
#include "framework/Startup.h"

#include "framework/Control.h"
#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/GlobalSnd.h"
#include "framework/LoadingScreen.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/PartnerScreen.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/ShippedFiles.h"
#include "framework/data/Strings.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

int noTutorial = 0;
int playLogOn = 0;

namespace {

// A function-local static, so the table exists before the first registration and every caller
// shares the same slots; step must be below SaveStep::Count.
std::function<void()>& saveStep(SaveStep step) {
    static std::function<void()> steps[static_cast<int>(SaveStep::Count)];
    return steps[static_cast<int>(step)];
}

void runSaveStep(SaveStep step) {
    // Calling an empty std::function throws, so an unset step is skipped.
    if (saveStep(step)) saveStep(step)();
}

void saveAllHotKey() {
    runSaveStep(SaveStep::Profiles);
    if (options) options->saveOptions();
}

// Toggles first and then saves, so the mode the hot key chose is the one the next run opens in.
void switchScreenHotKey() {
    if (!options) return;
    options->switchScreen();
    options->saveOptions();
}

}  // namespace

void setSaveStep(SaveStep step, std::function<void()> save) { saveStep(step) = std::move(save); }

bool hasSaveStep(SaveStep step) { return static_cast<bool>(saveStep(step)); }

int readMarkers() {
    noTutorial = platform::fileType(bdir + "noTutorial.txt");
    playLogOn = platform::fileType(bdir + "playLog.txt");
    if (platform::fileType(bdir + "cheats.txt") != platform::PATH_NONE) cheatsMode = 1;
    return 0;
}

std::string readAppTitle() { return trimText(readTxtData(loadTxtFile(bdir + "txt/names.txt"), 1)); }

std::string readLanguage(const std::string& root) {
    std::string bytes;
    // The language file is part of the installed data; without it the game
    // stays in English rather than looking for tables in a folder named "".
    if (!platform::readFile(root + "data/lang.txt", bytes)) return "en";
    std::string code;
    for (unsigned char c : bytes) code += platform::codepointToUtf8(c);  // one character per byte
    code = trimText(code);
    // A file holding only spaces or line breaks also falls back to "en".
    return code.empty() ? "en" : code;
}

int systemSetup() {
    // getPaths builds on myDocsFolder, which GetDataFolders sets, so it must come second; when the
    // folder is held, the profile paths stay unset.
    if (GetDataFolders() == kUserFolderInUse) return kUserFolderInUse;
    Paths::getPaths();
    return 0;
}

int ending() {
    // Profiles first, then the settings, then the play log.
    runSaveStep(SaveStep::Profiles);
    if (options) options->saveOptions();
    runSaveStep(SaveStep::PlayLog);
    return 0;
}

int init() {
    startPictureReadAhead();
    // The settings come before openScreen and setupMouse, which both act on the values just read.
    options->loadOptions();
    options->openScreen();
    loadGameCursors(*mouse, bdir);
    pauseFont = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 72);
    pauseTxt = readTxtData(loadTxtFile(bdir + "txt/pause.txt"), 1);
    options->setupMouse();
    // A noLogo.txt marker in the data root skips the partner pictures.
    if (platform::fileType(bdir + "noLogo.txt") == platform::PATH_NONE) {
        branding->setup();
        branding->mainLoop();
    }
    // The watch spans all five loading parts; the broken-file check waits until the picture
    // read-ahead has ended.
    watchIndispensableFiles();
    loading->PART1();
    loading->PART2();
    loading->PART3();
    loading->PART4();
    loading->PART5();
    endPictureReadAhead();
    endIfIndispensableFilesBroken();
    loading->ShowEnd();
    // The game pointer is only drawn from here on; the entry turned it off before init.
    mouse->_v = 1;
    return 0;
}

int emberwickMain(const std::function<void()>& compose) {
    // Set first: the marker files and the title are read relative to it.
    bdir = GetBundleResourceURL("", "");
    readMarkers();
    deltaTime.SetFPS(60.0f);
    RGUI_RELOAD = 1;
    compose();
    // Read before init opens the screen, so this is the desktop as the player had it.
    _START_DESCTOP_WIDTH = platform::desktopWidth();
    _START_DESCTOP_HEIGHT = platform::desktopHeight();
    // A branding screen that compose already created is kept.
    if (!branding) branding = new TBranding();
    platform::setWindowTitle(readAppTitle());
    // Must be set before systemSetup, which builds the per-user folder's name from it.
    myFolderName = "Emberwick";
    if (systemSetup() == kUserFolderInUse) {
        // No window yet, and no exit hook: nothing of the player's is saved.
        platform::notice(userFolderInUseMessage());
        return kUserFolderInUse;
    }
    lang = readLanguage(bdir);
    mouse->_v = 0;
    platform::hidePointer();
    systemHooks.saveAll = saveAllHotKey;
    systemHooks.switchScreen = switchScreenHotKey;
    // Installed only after the folder is claimed, so a copy turned away above never saves.
    platform::setExitHook([] { ending(); });
    init();
    start();
    return 0;
}
