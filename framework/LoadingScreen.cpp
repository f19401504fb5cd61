/*
 * Runs the start-up loading screen and keeps the registry it needs: one function slot per
 * LoadingStep and one scenery draw, set by the game folders and run here by name. PART1 to PART5
 * interleave registered steps, sound set-up and track decoding in a fixed order. Each progress
 * call counts a step, then draws and presents a whole frame at once, since no frame loop runs
 * during loading. It also turns the picture list into paths for the platform's image read-ahead.
 * ShowEnd then fades the registered scenery in over the finished screen.
 */
#include "framework/LoadingScreen.h"

#include "framework/Display.h"
#include "framework/GlobalSnd.h"
#include "framework/Options.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/RCMFile.h"
#include "framework/data/TxtFile.h"
#include "platform/Files.h"

TLoadingScreen* loading = nullptr;

namespace {

// A catalogue count cut toward zero; values no int can hold count as none.
int wholeCount(float v) {
    // NaN fails both tests and counts as 0, as does 3e9. 12.7 gives 12 and -1.5 gives -1.
    if (!(v > -2147483648.0f && v < 2147483647.0f)) return 0;
    return static_cast<int>(v);
}

void plainState() {
    platform::setBlend(platform::Blend::Alpha);
    platform::setColor(255, 255, 255);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(1);
}

std::function<void()>& stepSlot(LoadingStep step) {
    // Slots start empty; run skips an empty one, so an unregistered step does nothing.
    static std::function<void()> steps[static_cast<int>(LoadingStep::Count)];
    return steps[static_cast<int>(step)];
}

std::function<void()>& scenery() {
    static std::function<void()> draw;
    return draw;
}

void run(LoadingStep step) {
    if (stepSlot(step)) stepSlot(step)();
}

}  // namespace

void setLoadingStep(LoadingStep step, std::function<void()> run) { stepSlot(step) = std::move(run); }

void setLoadingScenery(std::function<void()> draw) { scenery() = std::move(draw); }

bool hasLoadingStep(LoadingStep step) { return static_cast<bool>(stepSlot(step)); }

bool hasLoadingScenery() { return static_cast<bool>(scenery()); }

void clearLoadingSteps() {
    for (int i = 0; i < static_cast<int>(LoadingStep::Count); ++i) stepSlot(static_cast<LoadingStep>(i)) = nullptr;
    scenery() = nullptr;
}

namespace {

constexpr const char* kLangMark = "{lang}";

platform::ReadAheadReport& readAheadReport() {
    static platform::ReadAheadReport report;
    return report;
}

}  // namespace

std::string pictureListLine(const std::string& path) {
    // Example with bdir root/ and lang en: root/gfx/en/a.png becomes gfx/{lang}/a.png. A path
    // outside bdir keeps its start.
    std::string line = path.compare(0, bdir.size(), bdir) == 0 ? path.substr(bdir.size()) : path;
    const std::string folder = "/" + lang + "/";
    // Only whole /lang/ folders are marked, so a file name that merely contains the language is
    // left alone. The next search starts one past the slash.
    for (size_t at = line.find(folder); at != std::string::npos; at = line.find(folder, at + 1))
        line.replace(at + 1, lang.size(), kLangMark);
    return line;
}

std::string pictureListPath(const std::string& line) {
    std::string path = line;
    const std::string mark = kLangMark;
    // The search resumes past the inserted language, so it never rescans text it has just written.
    for (size_t at = path.find(mark); at != std::string::npos; at = path.find(mark, at + lang.size()))
        path.replace(at, mark.size(), lang);
    return bdir + path;
}

void startPictureReadAhead() {
    std::string bytes;
    std::vector<std::string> paths;
    // A missing list file leaves paths empty, and the read-ahead is still started with that empty
    // list.
    if (platform::readFile(bdir + "data/loadingPictures.txt", bytes)) {
        size_t from = 0;
        while (from < bytes.size()) {
            size_t end = bytes.find('\n', from);
            if (end == std::string::npos) end = bytes.size();
            std::string line = bytes.substr(from, end - from);
            from = end + 1;
            // A trailing carriage return is dropped, and blank lines and lines starting with # are
            // skipped.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] != '#') paths.push_back(pictureListPath(line));
        }
    }
    platform::startImageReadAhead(std::move(paths));
}

// The report of the stopped read-ahead is kept for lastPictureReadAhead.
void endPictureReadAhead() { readAheadReport() = platform::stopImageReadAhead(); }

const platform::ReadAheadReport& lastPictureReadAhead() { return readAheadReport(); }

float loadingBarWidth(int p, int maxProgress, int pictureWidth) {
    // Example: p 30 of 60 on a 200-pixel picture gives 100. A p beyond maxProgress gives the full
    // 200, and a zero or negative input gives 0.
    if (maxProgress <= 0 || p <= 0 || pictureWidth <= 0) return 0;
    const float ratio = static_cast<float>(p) / static_cast<float>(maxProgress);
    const float w = static_cast<float>(pictureWidth) * ratio;
    return w > static_cast<float>(pictureWidth) ? static_cast<float>(pictureWidth) : w;
}

TLoadingScreen::TLoadingScreen() {
    back = loadImage2(bdir + "gfx/gui/loading/back.jpg");
    img = loadImage2(bdir + "gfx/gui/loading/dog.png");
    txt = readTxtData(loadTxtFile(bdir + "txt/loading.txt"), 1);
    auto catalogue = loadRCMFile(bdir + "data/globalSnd.dat");
    const int s = wholeCount(catalogue->getFloat("globalSnd::sounds", 0, 0));
    const int m = wholeCount(catalogue->getFloat("globalSnd::musics", 0, 0));
    logo = platform::loadImage(bdir + "gfx/gui/mainMenu/" + lang + "/title.png");
    rib = platform::loadImage(bdir + "gfx/gui/mainMenu/" + lang + "/ribon.png");
    platform::midHandle(logo);
    platform::midHandle(rib);
    font = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 48);
    p = 0;
    // PART1 to PART5 call progress 44 times, plus once per effect through onProgress. A p past
    // maxProgress only holds the bar at full width.
    maxProgress = s + 34 + m;
}

int TLoadingScreen::_drawBack() {
    platform::cls();
    plainState();
    platform::drawImage(back, 0, 0);
    platform::setFont(font);
    // The text is centred on x 512 by half its width. It is drawn first in dark grey, 2 pixels
    // right and down, as a shadow, then in gold.
    const int w = platform::textWidth(txt) / 2;
    platform::setColor(60, 60, 60);
    platform::setAlpha(1);
    platform::drawText(txt, static_cast<float>(514 - w), 702);
    platform::setColor(247, 222, 113);
    platform::setAlpha(1);
    platform::drawText(txt, static_cast<float>(512 - w), 700);
    platform::setColor(255, 255, 255);
    return 0;
}

int TLoadingScreen::_drawProgress() {
    const int w = platform::imageWidth(img);
    const int h = platform::imageHeight(img);
    // The picture is centred on (512, 675). It is drawn whole at alpha 0.3, then its left part is
    // drawn solid up to the bar width.
    const float x = static_cast<float>(512 - w / 2);
    const float y = static_cast<float>(675 - h / 2);
    platform::setAlpha(0.3f);
    platform::drawImage(img, x, y);
    platform::setAlpha(1);
    const float solid = loadingBarWidth(p, maxProgress, w);
    if (solid > 0) platform::drawImageRect(img, x, y, 0, 0, solid, static_cast<float>(h));
    return 0;
}

int TLoadingScreen::draw() {
    _drawBack();
    _drawProgress();
    platform::drawImage(logo, 512, 384);
    platform::drawImage(rib, 512, 458);
    // A step's frame goes out when the step is done: waiting for its turn at
    // 60 Hz after every step would only make the start longer.
    platform::presentAtOnce();
    AspectCls();
    return 0;
}

int TLoadingScreen::update() {
    _updateSystem(0);
    _updateAlpha();
    return 0;
}

int TLoadingScreen::progress() {
    // Each step counts and is shown at once, with no loop in between.
    ++p;
    draw();
    return 0;
}

int TLoadingScreen::PART1() {
    progress();
    // Each sound effect the manager decodes is one more step.
    globalSnd.onProgress = [this] { progress(); };
    globalSnd.setup();
    // Cleared right after setup: the lambda captures this, so no later effect decoding reaches
    // this screen through it.
    globalSnd.onProgress = nullptr;
    progress();
    run(LoadingStep::MainGame);
    progress();
    run(LoadingStep::Story);
    progress();
    run(LoadingStep::StageView);
    // Without a settings object the mouse set-up is skipped.
    if (options) options->setupMouse();
    progress();
    // Tracks are decoded by catalogue number between steps; these calls advance no progress
    // themselves.
    globalSnd._setupExactMusicByNR(1);
    progress();
    globalSnd._setupExactMusicByNR(6);
    progress();
    run(LoadingStep::Teksty);
    progress();
    run(LoadingStep::Park);
    progress();
    return 0;
}

int TLoadingScreen::PART2() {
    run(LoadingStep::MainMenu);
    progress();
    run(LoadingStep::LoseScreen);
    progress();
    globalSnd._setupExactMusicByNR(7);
    run(LoadingStep::WinScreen);
    progress();
    run(LoadingStep::PopUp);
    progress();
    globalSnd._setupExactMusicByNR(2);
    progress();
    run(LoadingStep::FreePlay);
    progress();
    run(LoadingStep::FreePlayContinue);
    progress();
    run(LoadingStep::QuestContinue);
    progress();
    run(LoadingStep::HeroPick);
    progress();
    run(LoadingStep::EnterText);
    progress();
    run(LoadingStep::BackGrounds);
    progress();
    // Two progress calls in a row count two steps with nothing loaded between them.
    progress();
    run(LoadingStep::ParticleImages);
    progress();
    globalSnd._setupExactMusicByNR(8);
    return 0;
}

int TLoadingScreen::PART3() {
    run(LoadingStep::Mapa);
    progress();
    run(LoadingStep::LevelManager);
    progress();
    run(LoadingStep::ProfileManager);
    progress();
    globalSnd._setupExactMusicByNR(3);
    progress();
    run(LoadingStep::ModeSelection);
    progress();
    run(LoadingStep::MiniStory);
    progress();
    run(LoadingStep::PowerUps);
    progress();
    return 0;
}

int TLoadingScreen::PART4() {
    run(LoadingStep::EndOfGame);
    progress();
    if (options) options->setup();
    progress();
    progress();
    globalSnd._setupExactMusicByNR(4);
    progress();
    run(LoadingStep::FlyingCash);
    progress();
    progress();
    return 0;
}

int TLoadingScreen::PART5() {
    run(LoadingStep::Particles);
    progress();
    run(LoadingStep::AwardsScreen);
    // Awards and credits share one step.
    run(LoadingStep::Credits);
    progress();
    run(LoadingStep::Tutorial);
    progress();
    run(LoadingStep::LoadProfiles);
    progress();
    globalSnd._setupExactMusicByNR(5);
    progress();
    progress();
    run(LoadingStep::Napisy);
    progress();
    run(LoadingStep::FireWorks);
    progress();
    globalSnd._setupExactMusicByNR(9);
    progress();
    return 0;
}

int TLoadingScreen::drawMe() {
    plainState();
    platform::drawImage(back, 0, 0);
    _drawProgress();
    platform::setAlpha(alpha);
    // Registered scenery is drawn at the screen's alpha, which ShowEnd raises from 0 to 1.
    if (scenery()) scenery()();
    platform::setAlpha(1);
    platform::drawImage(logo, 512, 384);
    platform::drawImage(rib, 512, 458);
    return 0;
}

int TLoadingScreen::ShowEnd() {
    _prepareDelta();
    alpha = 0;
    dAlpha = 1;
    // With a positive delta, approachValue lands exactly on dAlpha, so the inequality ends the
    // loop once alpha reaches 1.
    do {
        platform::cls();
        update();
        drawMe();
        myFlip2();
    } while (alpha != dAlpha);
    return 0;
}
