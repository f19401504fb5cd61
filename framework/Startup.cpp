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
#include "framework/data/Strings.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "player/Credits.h"
#include "player/HeroPick.h"
#include "player/MainMenu.h"
#include "player/ProfileManager.h"
#include "world/EndOfGame.h"
#include "world/LevelManager.h"
#include "world/Story.h"

int noTutorial = 0;
int playLogOn = 0;
int profilesLoaded = 0;

namespace {

// Codes 0 to 32 off both ends.
std::string trimControl(const std::string& text) {
    size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= 32) --b;
    return text.substr(a, b - a);
}

void saveAllHotKey() {
    saveProfiles();
    if (options) options->saveOptions();
}

void switchScreenHotKey() {
    if (!options) return;
    options->switchScreen();
    options->saveOptions();
}

}  // namespace

int readMarkers() {
    noTutorial = platform::fileType(bdir + "noTutorial.txt");
    playLogOn = platform::fileType(bdir + "playLog.txt");
    if (platform::fileType(bdir + "cheats.txt") != platform::PATH_NONE) cheatsMode = 1;
    return 0;
}

int createProgramObjects() {
    if (!mainMenu) mainMenu = new TMainMenu();
    if (!profileManager) profileManager = new TProfileManager();
    if (!options) options = new TOptions();
    if (!loading) loading = new TLoadingScreen();
    if (!mouse) mouse = new TMouse();
    if (!heroPick) heroPick = new THeroPick();
    if (!story) story = new TStory();
    if (!credits) credits = new TCredits();
    if (!endOfGame) endOfGame = new TEndOfGame();
    if (!levelManager) levelManager = new TLevelManager();
    TOptions::runCredits = [] { return credits ? credits->mainLoop() : 0; };
    return 0;
}

std::string readAppTitle() { return trimControl(readTxtData(loadTxtFile(bdir + "txt/names.txt"), 1)); }

std::string readLanguage(const std::string& root) {
    std::string bytes;
    // The language file is part of the installed data; without it the game
    // stays in English rather than looking for tables in a folder named "".
    if (!platform::readFile(root + "data/lang.txt", bytes)) return "en";
    std::string code;
    for (unsigned char c : bytes) code += platform::codepointToUtf8(c);  // one character per byte
    code = trimControl(code);
    return code.empty() ? "en" : code;
}

int systemSetup() {
    GetDataFolders();
    Paths::getPaths();
    return 0;
}

int saveProfiles() {
    // Before the list was read, the manager holds an empty one; writing it
    // would wipe every profile of the player.
    if (profilesLoaded && profileManager) profileManager->save();
    return 0;
}

int ending() {
    saveProfiles();
    if (options) options->saveOptions();
    // The play log is handed on here once the recorder is part of the game.
    return 0;
}

int init() {
    options->loadOptions();
    options->openScreen();
    loadGameCursors(*mouse, bdir);
    pauseFont = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 72);
    pauseTxt = readTxtData(loadTxtFile(bdir + "txt/pause.txt"), 1);
    options->setupMouse();
    if (platform::fileType(bdir + "noLogo.txt") == platform::PATH_NONE) {
        branding->setup();
        branding->mainLoop();
    }
    loading->PART1();
    loading->PART2();
    loading->PART3();
    loading->PART4();
    loading->PART5();
    loading->ShowEnd();
    mouse->_v = 1;
    return 0;
}

int emberwickMain() {
    bdir = GetBundleResourceURL("", "");
    readMarkers();
    deltaTime.SetFPS(60.0f);
    RGUI_RELOAD = 1;
    createProgramObjects();
    _START_DESCTOP_WIDTH = platform::desktopWidth();
    _START_DESCTOP_HEIGHT = platform::desktopHeight();
    if (!branding) branding = new TBranding();
    platform::setWindowTitle(readAppTitle());
    myFolderName = "Emberwick";
    systemSetup();
    lang = readLanguage(bdir);
    mouse->_v = 0;
    platform::hidePointer();
    systemHooks.saveAll = saveAllHotKey;
    systemHooks.switchScreen = switchScreenHotKey;
    platform::setExitHook([] { ending(); });
    init();
    start();
    return 0;
}
