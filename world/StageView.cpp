/*
 * Runs the modal level picker for one stage over the world map. mainLoop calls prepare and then
 * repeats update and draw until the window has faded fully out, returning 1 when a level was
 * picked. prepare works in order: it takes the stage and its record, sets the window layout, marks
 * the playable levels, and builds the padlocks for the unlock show. setup must run first, because
 * cell sizes and the button position come from its images. The picker reads and writes the active
 * profile's stage, level and goToStageView fields, and the stage record's additionalUnlocked and
 * additionalStart flags.
 */
#include "world/StageView.h"

#include <algorithm>

#include "framework/DeltaTime.h"
#include "framework/Ending.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "play/effects/Particle.h"
#include "play/effects/ParticleFactories.h"
#include "player/PopUp.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "player/profile/ProfileStage.h"
#include "world/LevelManager.h"
#include "world/Mapa.h"

// TLock::draw and drawMyWindow both read this pointer. When it is null they draw no image and no
// frame.
TStageView* stageView = nullptr;

namespace {

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// Window rectangle (wx, wy, ww, wh), a grid of cols columns whose first cell corner is startX,
// startY, the cell spacing, and the title's baseline.
struct Layout {
    int cols, wx, wy, ww, wh, startX, startY, wspace, hspace;
    float titleY;
};
// Per stage id 1 to 5.
constexpr Layout kLayouts[5] = {
    {5, 120, 80, 800, 510, 150, 110, 154, 120, 70},
    {6, 80, 50, 900, 600, 90, 110, 154, 130, 60},
    {7, 70, 50, 900, 600, 80, 90, 130, 146, 50},
    {7, 70, 40, 900, 610, 80, 50, 130, 120, 20},
    {8, 60, 40, 900, 610, 40, 50, 118, 120, 20},
};

// Resets colour, blend, scale and rotation, so drawing that follows a rotated or tinted image
// starts from a plain white state.
void whiteAlpha(float a) {
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(a);
}

// Capping at kMaxLevels keeps every level id used as an index into available within range.
int levelCount(const TStageData* stage) {
    return stage ? std::min(static_cast<int>(stage->levels.size()), TStageView::kMaxLevels) : 0;
}

}  // namespace

TLock::TLock() {
    // ax falls between -1.0 and 0.999. sgrot is 0 or 1, and draw turns 0 into -1 so the padlock
    // spins one way or the other.
    ax = static_cast<float>(platform::Rand(0, 1999) - 1000) / 1000.0f;
    sgrot = platform::Rand(0, 1);
}

int TLock::draw() {
    if (sgrot == 0) sgrot = -1;
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    const platform::ImagePtr img = stageView ? stageView->lock : nullptr;
    // Before its start time the padlock is drawn at its cell centre without moving.
    if (platform::millisecs() < startTime) {
        platform::drawImage(img, x, y);
        return 0;
    }
    // Every step scales with delta. ay starts at -1, so the padlock first rises and then falls,
    // reaching the top of its arc after 40 units. Alpha reaches 0 after 100 units.
    const float d = delta;
    x += ax * d;
    y += ay * d;
    rot += static_cast<float>(sgrot) * adRot * d;
    ay += 0.025f * d;
    alpha = std::max(0.0f, alpha - 0.01f * d);
    platform::setAlpha(alpha);
    platform::setRotation(rot);
    platform::drawImage(img, x, y);
    return 0;
}

int TStageView::setup() {
    auto table = loadTxtFile(bdir + "txt/stages.txt");
    // Entries 6 and 7 of the stage text table are the cell caption and the unlock question.
    txtLevel = readTxtData(table, 6);
    txtWantToPlay = readTxtData(table, 7);
    auto load = [](const char* path) { return platform::loadImage(bdir + path); };
    frameUpLeft = load("gfx/gui/window/ul.png");
    frameUp = load("gfx/gui/window/up.png");
    frameUpRight = load("gfx/gui/window/ur.png");
    frameLeft = load("gfx/gui/window/left.png");
    frameCenter = load("gfx/gui/window/center.png");
    frameRight = load("gfx/gui/window/right.png");
    frameDownLeft = load("gfx/gui/window/ld.png");
    frameDown = load("gfx/gui/window/down.png");
    frameDownRight = load("gfx/gui/window/rd.png");
    font = FMLoadImageFont(bdir + "gfx/fonts/zavur.ttf", 32);
    font2 = FMLoadImageFont(bdir + "gfx/fonts/zavur.ttf", 16);
    for (int i = 0; i < 5; i++)
        levelImages[static_cast<size_t>(i)] = load(("gfx/gui/stageView/level" + std::to_string(i) + ".png").c_str());
    for (int i = 0; i < 4; i++)
        stars[static_cast<size_t>(i)] = load(("gfx/gui/stageView/star" + std::to_string(i) + ".png").c_str());
    lock = load("gfx/gui/stageView/lock.png");
    unknown = load("gfx/gui/stageView/unknown.png");
    // The corner pieces get handles at their inner corners, and the edge pieces get handles at
    // their inner edges. The frame is then drawn outside the window rectangle and the paper fills
    // the inside.
    platform::midHandle(lock);
    platform::midHandle(unknown);
    for (auto& s : stars) platform::midHandle(s);
    auto w = [](const platform::ImagePtr& i) { return static_cast<float>(platform::imageWidth(i)); };
    auto h = [](const platform::ImagePtr& i) { return static_cast<float>(platform::imageHeight(i)); };
    platform::setHandle(frameUpLeft, w(frameUpLeft) - 1, h(frameUpLeft) - 1);
    platform::setHandle(frameUp, 0, h(frameUp) - 1);
    platform::setHandle(frameUpRight, 0, h(frameUpRight) - 1);
    platform::setHandle(frameLeft, w(frameLeft) - 1, 0);
    platform::setHandle(frameRight, 0, 0);
    platform::setHandle(frameDownRight, 0, 0);
    platform::setHandle(frameDown, 0, 0);
    platform::setHandle(frameDownLeft, w(frameDownLeft) - 1, 0);
    podPrzycisk = load("gfx/gui/window/buttonpanel.png");
    button = load("gfx/gui/stageView/button.png");
    platform::midHandle(button);
    return 0;
}

int TStageView::cellW() const { return platform::imageWidth(levelImages[0]); }
int TStageView::cellH() const { return platform::imageHeight(levelImages[0]); }
// Cells are laid out row by row. Example: i = 7 with 5 columns is column 2, row 1, at startX +
// 2*wspace and startY + hspace. A zero column count keeps every cell at the first corner.
int TStageView::cellX(int i) const { return cols > 0 ? startX + (i % cols) * wspace : startX; }
int TStageView::cellY(int i) const { return cols > 0 ? startY + (i / cols) * hspace : startY; }

int TStageView::drawVWindow(int x, int y, int w, int h) {
    platform::setScale(1, 1);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    platform::drawImage(frameUpLeft, fx, fy);
    platform::drawImage(frameUpRight, fx + static_cast<float>(w), fy);
    platform::drawImage(frameDownLeft, fx, fy + static_cast<float>(h));
    platform::drawImage(frameDownRight, fx + static_cast<float>(w + 1), fy + static_cast<float>(h));
    // A piece that did not load is left out rather than stretched by a zero size.
    auto stretched = [](const platform::ImagePtr& piece, float px, float py, float sw, float sh) {
        const int pw = platform::imageWidth(piece), ph = platform::imageHeight(piece);
        if (pw <= 0 || ph <= 0) return;
        // Scales the piece so it spans sw by sh pixels, and an axis with a zero target keeps its
        // natural size. Example: a 10-pixel top edge with w = 800 is scaled 80 times.
        platform::setScale(sw > 0 ? sw / static_cast<float>(pw) : 1, sh > 0 ? sh / static_cast<float>(ph) : 1);
        platform::drawImage(piece, px, py);
    };
    stretched(frameUp, fx, fy, static_cast<float>(w), 0);
    stretched(frameLeft, fx, fy, 0, static_cast<float>(h));
    stretched(frameRight, fx + static_cast<float>(w + 1), fy, 0, static_cast<float>(h));
    stretched(frameDown, fx, fy + static_cast<float>(h), static_cast<float>(w + 1), 0);
    stretched(frameCenter, fx, fy, static_cast<float>(w + 1), static_cast<float>(h));
    platform::setScale(1, 1);
    return 0;
}

int drawMyWindow(int x, int y, int w, int h) { return stageView ? stageView->drawVWindow(x, y, w, h) : 0; }

int TStageView::_drawBack() {
    if (mapa) mapa->draw();
    return 0;
}

int TStageView::_drawPanel() {
    whiteAlpha(alpha);
    // The panel behind the button is drawn before the frame, so the frame overlaps it. Its 230 and
    // 60 offsets match the button position worked out in _prepareWindow.
    platform::drawImage(podPrzycisk, static_cast<float>(wx + ww - 230), static_cast<float>(wy + wh - 60));
    drawVWindow(wx, wy, ww, wh);
    whiteAlpha(alpha);
    platform::drawImage(button, static_cast<float>(butX), static_cast<float>(butY));
    if (stage) {
        // Where the title crosses the wooden edge (the museum's and the
        // city's windows start it above their paper) a plain text would be
        // lost on one of the two; a dark rim keeps the white readable on both.
        platform::setFont(font);
        const float tx = static_cast<float>(wx + ww / 2 - platform::textWidth(stage->title) / 2);
        platform::setColor(74, 40, 16);
        // The title is drawn dark at the eight offsets two pixels away (the centre is skipped),
        // and then once in white on top.
        for (int dy = -2; dy <= 2; dy += 2)
            for (int dx = -2; dx <= 2; dx += 2)
                if (dx || dy) platform::drawText(stage->title, tx + static_cast<float>(dx), titleY + static_cast<float>(dy));
        platform::setColor(255, 255, 255);
        platform::drawText(stage->title, tx, titleY);
    }
    // While the pointer is over the button, a second additive copy at 30 percent brightens it.
    if (butOver) {
        platform::setBlend(platform::Blend::Light);
        platform::setAlpha(0.3f * alpha);
        platform::drawImage(button, static_cast<float>(butX), static_cast<float>(butY));
        platform::setAlpha(alpha);
        platform::setBlend(platform::Blend::Alpha);
    }
    return 0;
}

int TStageView::_drawLevel(TLevelData& level, int x, int y, float k) {
    const int id = level.id;
    // Level ids start at 1 and map to index id - 1 in available. Ids outside 1 to kMaxLevels count
    // as unavailable.
    const bool avail = id >= 1 && id <= kMaxLevels && available[static_cast<size_t>(id - 1)];
    const float a = avail ? alpha * k : alpha * 0.5f * k;
    platform::setAlpha(a);
    const float cx = static_cast<float>(x + ADX), cy = static_cast<float>(y + ADY);
    if (!avail) {
        platform::drawImage(unknown, cx, cy);
        // The still padlock appears only on locked additional levels, and only while no falling
        // padlocks are shown.
        if (level.additional && locksList.empty() && profileStage && !profileStage->additionalUnlocked)
            platform::drawImage(lock, cx, cy);
    } else {
        TProfile* p = activeProfile();
        // countek is -1 without a profile or stage, which shows the unknown picture. Star counts
        // above 3 use the 3-star picture.
        countek = p && stage ? p->QUEST_HowManyStars(stage->id, id) : -1;
        if (countek < 0) platform::drawImage(unknown, cx, cy);
        else platform::drawImage(stars[static_cast<size_t>(std::min(countek, 3))], cx, cy);
    }
    const std::string caption = txtLevel + " " + std::to_string(id);
    const float tx = static_cast<float>(x + ADX - platform::textWidth(caption) / 2);
    // The caption is centred under the picture, with a half-strength dark copy 2 pixels down and
    // right as its shadow.
    const float ty = static_cast<float>(y + 2 * ADY - 10);
    platform::setColor(0, 0, 0);
    platform::setAlpha(a * 0.5f);
    platform::drawText(caption, tx + 2, ty + 2);
    platform::setColor(255, 255, 255);
    platform::setAlpha(a);
    platform::drawText(caption, tx, ty);
    return 0;
}

int TStageView::_drawLevels() {
    whiteAlpha(alpha);
    platform::setFont(font2);
    const int n = levelCount(stage);
    for (int i = 0; i < n; i++) {
        TLevelData& level = *stage->levels[static_cast<size_t>(i)];
        _drawLevel(level, cellX(i), cellY(i), 1.0f);
        // The hovered cell is drawn a second time with additive blending at 15 percent.
        if (&level == overLevel) {
            platform::setBlend(platform::Blend::Light);
            _drawLevel(level, cellX(i), cellY(i), 0.15f);
            platform::setBlend(platform::Blend::Alpha);
        }
    }
    return 0;
}

int TStageView::_drawLocks() {
    locksList.forEach([](const std::shared_ptr<TLock>& l) { l->draw(); });
    return 0;
}

// Layers are drawn back to front, so padlocks and sparkles sit above the cells.
int TStageView::draw() {
    _drawBack();
    _drawFade();
    _drawPanel();
    _drawLevels();
    _drawLocks();
    _drawParticles();
    return 0;
}

int TStageView::_updateButOver() {
    const int bw = platform::imageWidth(button), bh = platform::imageHeight(button);
    // The button's handle is at its centre, so the hit rectangle is centred on butX, butY.
    butOver = mouse && mouse->inRect(butX - bw / 2, butY - bh / 2, bw, bh) ? 1 : 0;
    return 0;
}

int TStageView::GenerateShowLevel(int x, int y) {
    const int c = platform::Rand(200, 255);
    TRGBPtr rgb = createRGB(c, 0, c);
    const float px = static_cast<float>(x + platform::Rand(0, cellW()));
    const float py = static_cast<float>(y + platform::Rand(0, cellH()));
    if (platform::Rand(0, 1) == 1) rgb = createRGB(0, c, c);
    createParticle(platform::Rand(0, 1), px, py, px, py, px, py, rgb, 1, 0, 0, 2, 0, 360,
                   static_cast<int>(platform::Blend::Light), 0, 1000, nullptr);
    return 0;
}

int TStageView::_updateLevels() {
    const int now = platform::millisecs();
    bool tick = false;
    // Sparkles are made at most once every 50 ms, and all additional cells share the same tick.
    if (now > partTime) {
        partTime = now + 50;
        tick = true;
    }
    overLevel = nullptr;
    const int n = levelCount(stage);
    for (int i = 0; i < n; i++) {
        TLevelData& level = *stage->levels[static_cast<size_t>(i)];
        const int x = cellX(i), y = cellY(i);
        const bool avail = level.id >= 1 && level.id <= kMaxLevels && available[static_cast<size_t>(level.id - 1)];
        // Only playable cells take the hover. If cells overlap, the last matching one wins.
        if (avail && mouse && mouse->inRect(x, y, cellW(), cellH())) overLevel = &level;
        // Sparkles appear on additional cells only during the unlock show, before showTime.
        if (level.additional && now < showTime && showLevels && tick) GenerateShowLevel(x, y);
    }
    // A click on the hovered cell picks it, which starts the window closing.
    if (overLevel && mouse && mouse->leftPressed) PlayLevel(*overLevel);
    return 0;
}

int TStageView::PlayLevel(TLevelData& level) {
    // Choosing an additional level sets additionalStart, which lets questPrepareNextLevel count
    // that stage up to ileAdd instead of ile.
    if (level.additional && profileStage) profileStage->additionalStart = 1;
    if (TProfile* p = activeProfile()) {
        p->nrLevelu = level.id;
        if (stage) p->nrStageu = stage->id;
    }
    // Zero targets start the fade-out. mainLoop then ends once alpha reaches 0 and returns
    // wynikInt, here 1.
    dAlpha = 0;
    dFade = 0;
    wynikInt = 1;
    return 0;
}

int TStageView::askWantToPlay() { return yesOrNo(txtWantToPlay, this); }

int TStageView::update() {
    _updateSystem(0);
    _updateAlpha();
    _updateFade();
    _updateButOver();
    _updateLevels();
    // With toFade set, the map's fade follows 1 - alpha and stops once the window is fully opaque.
    if (toFade && mapa) {
        mapa->fade = 1 - alpha;
        if (mapa->fade == 0) {
            toFade = 0;
            mapa->dFade = 0;
        }
    }
    // The unlock show ends when showTime passes, 3 s after prepare. additionalStart is set before
    // the question and reset only when the answer is no. Either answer closes the window, and only
    // yes starts play on the map.
    if (platform::millisecs() > showTime && showLevels) {
        if (profileStage) profileStage->additionalStart = 1;
        showLevels = 0;
        if (askWantToPlay()) {
            goExit();
            if (mapa) mapa->goPlay();
        } else {
            if (profileStage) profileStage->additionalStart = 0;
            goExit();
        }
    }
    return 0;
}

int TStageView::_prepareSelf(const std::shared_ptr<TProfileStage>& ps) {
    alpha = 0;
    dAlpha = 1;
    profileStage = ps;
    // stage stays null without a level manager or a record, and then the layout, the cells and the
    // title are all skipped.
    stage = ps && levelManager ? levelManager->getStageData(ps->id) : nullptr;
    fade = 0;
    dFade = 0.5f;
    wynikInt = 0;
    return 0;
}

int TStageView::_prepareWindow() {
    if (!stage) return 0;
    // Stage ids 1 to 5 each take their own layout row.
    if (stage->id >= 1 && stage->id <= 5) {
        const Layout& l = kLayouts[stage->id - 1];
        cols = l.cols;
        wx = l.wx;
        wy = l.wy;
        ww = l.ww;
        wh = l.wh;
        startX = l.startX;
        startY = l.startY;
        wspace = l.wspace;
        hspace = l.hspace;
        titleY = l.titleY;
    } else if (cols <= 0) {
        // Another id keeps the previous layout; before any, the first stage's
        // grid stands in, so cells never divide by a zero column count.
        const Layout& l = kLayouts[0];
        cols = l.cols;
        wx = l.wx;
        wy = l.wy;
        ww = l.ww;
        wh = l.wh;
        startX = l.startX;
        startY = l.startY;
        wspace = l.wspace;
        hspace = l.hspace;
        titleY = l.titleY;
    }
    // The button is centred on the panel image plus a fixed offset. This needs both the layout
    // above and the images loaded by setup.
    butX = wx + ww - 230 + platform::imageWidth(podPrzycisk) / 2 + 3;
    butY = wy + wh - 60 + platform::imageHeight(podPrzycisk) / 2 + 35;
    return 0;
}

int TStageView::_prepareAtLeastFirst() {
    available[0] = 1;
    return 0;
}

int TStageView::_prepareAvailable() {
    // Clearing first keeps the previous stage's marks from carrying over when this stage has no
    // record.
    available.fill(0);
    TProfile* p = activeProfile();
    if (!p || !stage) return 0;
    auto record = p->getProfileStageData(stage->id);
    if (!record) return 0;
    _prepareAtLeastFirst();
    const int n = std::min(record->additionalUnlocked ? stage->ileAdd : stage->ile, kMaxLevels);
    int f = 0;
    // A level is playable if it has a level record, and so is the one just after each run of
    // recorded levels; f drops after that one. Example: records for 1 and 2 make 1, 2 and 3
    // playable, and 4 stays locked.
    for (int id = 1; id <= n; id++) {
        if (p->getProfileLevelData(stage->id, id)) {
            available[static_cast<size_t>(id - 1)] = 1;
            f = 1;
        } else if (f) {
            available[static_cast<size_t>(id - 1)] = 1;
            f = 0;
        }
    }
    return 0;
}

int TStageView::_prepareLocks() {
    locksList.clear();
    // Without the unlock show no padlocks are made. With it, the stage record is marked unlocked
    // here.
    if (!showLevels) return 0;
    if (profileStage) profileStage->additionalUnlocked = 1;
    showTime = platform::millisecs() + 3000;
    int k = 1;
    const int n = levelCount(stage);
    for (int i = 0; i < n; i++) {
        if (!stage->levels[static_cast<size_t>(i)]->additional) continue;
        auto l = std::make_shared<TLock>();
        l->x = static_cast<float>(cellX(i) + cellW() / 2);
        l->y = static_cast<float>(cellY(i) + cellH() / 2);
        // Padlocks start 200 ms apart in grid order, the first 800 ms before showTime. Example:
        // showTime T gives T-800, T-600, and so on.
        l->startTime = showTime - 1000 + 200 * k;
        locksList.addLast(l);
        k++;
    }
    return 0;
}

int TStageView::prepare(const std::shared_ptr<TProfileStage>& ps) {
    clearParticles();
    _prepareSelf(ps);
    _prepareWindow();
    _prepareAvailable();
    _prepareLocks();
    // goToStageView stays set until buttonAct clears it on a closing path.
    if (TProfile* p = activeProfile()) p->goToStageView = 1;
    ending();
    // Flushing input keeps a click that opened the window from also picking a level on the first
    // frame.
    platform::flushMouse();
    platform::flushKeys();
    return 0;
}

int TStageView::buttonAct() {
    TProfile* p = activeProfile();
    // Outside the unlock show the button only closes the window.
    if (!showLevels) {
        goExit();
        if (p) p->goToStageView = 0;
        return 0;
    }
    if (profileStage) profileStage->additionalStart = 1;
    showLevels = 0;
    // On stage 5 no question is asked and play starts at once.
    if ((p && p->nrStageu == 5) || askWantToPlay()) {
        goExit();
        if (mapa) mapa->goPlay();
        return 0;
    }
    if (profileStage) profileStage->additionalStart = 0;
    // A refusal moves to the next stage and starts play without the additional levels.
    StartNextStage();
    if (p) p->goToStageView = 0;
    goExit();
    if (mapa) mapa->goPlayWithoutAdditional();
    return 0;
}

int TStageView::mainLoop(const std::shared_ptr<TProfileStage>& ps) {
    prepare(ps);
    _prepareDelta();
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        // The button acts only once the window is fully open.
        if (alpha == 1 && butOver && mouse && mouse->leftPressed) buttonAct();
    } while (!(alpha == 0 && dAlpha == 0));
    clearParticles();
    // showLevels is cleared so the next opening does not replay the show.
    showLevels = 0;
    return wynikInt;
}

int TStageView::StartNextStage() {
    TProfile* p = activeProfile();
    if (!p) return 0;
    p->nrStageu++;
    // Stage 5 is the last one: the profile stays on it and keeps its level. Any earlier stage
    // moves to level 1 of the next.
    if (p->nrStageu == 6) p->nrStageu = 5;
    else p->nrLevelu = 1;
    p->QUEST_loadActLevel();
    return 0;
}

int TStageView::goExit() {
    // Closes the window the same way PlayLevel does, but leaves wynikInt unchanged.
    dAlpha = 0;
    dFade = 0;
    return 0;
}
