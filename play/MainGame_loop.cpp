// The level screen's frame loop: preparation, the update and draw passes in
// their fixed orders, the input steps, the in-level options window and the
// clean-up.
#include <cctype>

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/DeltaTime.h"
#include "framework/Ending.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/System.h"
#include "framework/gui/Gui.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "play/MainGame.h"
#include "play/StarEffect.h"
#include "play/TypeButton.h"
#include "play/effects/Caption.h"
#include "play/effects/ChipFantom.h"
#include "play/FlyingNapis.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/Odpad.h"
#include "board/M3Para.h"
#include "play/effects/Emitter.h"
#include "play/effects/FireWork.h"
#include "play/effects/FlyingCharge.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/Tutorial.h"
#include "player/profile/Profile.h"
#include "tools/PlayLog.h"
#include "world/LevelManager.h"

// The one global TLevelScreenLinks object, defined in this file.
TLevelScreenLinks levelScreenLinks;

namespace {

// Upper-cases ASCII letters. The cast to unsigned char keeps toupper defined for bytes above 127.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

TProfile* activeProfile() { return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr; }

// The catalogue record of the profile's current level: its star thresholds.
TLevelDataPtr currentLevelData() {
    // Finds the stage whose id equals the profile's nrStageu, then the level in it with id
    // nrLevelu. It returns nullptr when the profile, the manager or a match is missing, and the
    // first match wins when ids repeat.
    TProfile* p = activeProfile();
    if (!p || !levelManager) return nullptr;
    for (const auto& stage : levelManager->stages) {
        if (!stage || stage->id != p->nrStageu) continue;
        for (const auto& l : stage->levels)
            if (l && l->id == p->nrLevelu) return l;
    }
    return nullptr;
}

}  // namespace

// Loops until toExit is set, which happens only once fade is 1 while dFade is 1. It then returns
// wynik, which _prepareSelf cleared.
std::string TMainGame::mainLoop() {
    prepare();
    do {
        platform::cls();
        // Each frame updates, draws, flips, then reads input. Game control runs only in NORMAL
        // state, while the debug keys are read every frame.
        update();
        draw();
        if (lcCaption) lcCaption->draw();
        _drawFade();
        myFlip(0, 1);
        _controlGUI();
        if (state == "NORMAL") _controlGame();
        _controlKEYBOARD();
        if (fade == 1 && dFade == 1) toExit = 1;
    } while (toExit == 0);
    finish();
    clearParticles(nullptr);
    return wynik;
}

int TMainGame::prepare() {
    // Keys the screens before did not read (a cheat key on the map or in the
    // park) must not act on the new level.
    platform::flushKeys();
    // _prepareSelf resets the state to BEGIN and replaces the effect lists before the type buttons
    // and music are set up.
    lcCaption = nullptr;
    _preparePowerUps();
    _prepareSelf();
    _prepareNapisy();
    _prepareLog();
    _prepareTypeButtons();
    _prepareMusic();
    // actLd is looked up again for each level, so _drawScoreLine uses the thresholds of the level
    // being played.
    actLd = currentLevelData();
    if (TProfile* p = activeProfile()) p->gameType = "MAIN-GAME";
    if (m3Game && m3Game->level) m3Game->ResetCoin();
    ending();
    return 0;
}

// Resets the per-level state: the screen alpha starts at 0 heading for 1, hper heads for 1, the
// state becomes BEGIN, and the effect and particle lists are replaced with new ones.
int TMainGame::_prepareSelf() {
    const int now = platform::millisecs();
    listaCzasow.clear();
    wynik.clear();
    if (TProfile* p = activeProfile()) p->gameType = "MAIN-GAME";
    dFade = 0;
    aSpeed = 0.015f;
    byloZnak = 0;
    alpha = 0;
    dAlpha = 1;
    znakPer = 0;
    dZnakPer = 0;
    fade = 1;
    toExit = 0;
    if (m3Game) {
        m3Game->rAlpha = 0;
        m3Game->dRAlpha = 0;
    }
    hper = 0;
    dhper = 1;
    tryb = 0;
    if (level) {
        level->setGlobalAlpha(0);
        level->setFrameAlpha(0);
    }
    chainBroken = 0;
    if (m3Game) {
        m3Game->overTile = nullptr;
        m3Game->pickedTile = nullptr;
        m3Game->overTilePom = nullptr;
    }
    // secondTime2 first falls due one second from now, and the first puzzle shine comes after
    // twelve seconds.
    secondTime2 = now + 1000;
    secondTime = 0;
    setState("BEGIN");
    blaskPuzzliTime = now + 12000;
    flyingResList = std::make_shared<TFlyingResList>();
    particlesList = std::make_shared<platform::TList<TParticle>>();
    if (m3Game) m3Game->zaznaczone.clear();
    _prepareEffectLists();
    StopBlysk();
    clearParticles(nullptr);
    hintInfo = nullptr;
    return 0;
}

int TMainGame::_prepareLog() {
    // continueLevel is 1 when levelTime is 0 and 0 otherwise; log copies it into each record.
    continueLevel = levelTime == 0 ? 1 : 0;
    return 0;
}

int TMainGame::_prepareMusic() {
    TProfile* p = activeProfile();
    // Stage 1's music plays when no profile is loaded.
    globalSnd.playLevelMusic(p ? p->nrStageu : 1);
    return 0;
}

// The update steps run in this fixed order; the tutorial advances only in NORMAL. updateTime keeps
// the milliseconds spent here for the debug overlay in draw.
int TMainGame::update() {
    const int start = platform::millisecs();
    _updateSystem(0);
    if (state == "NORMAL") _updateTutorial(this);
    _updateState();
    _updateAlpha();
    _updateFade();
    _updateFlyingCash();
    _updateOzn();
    _updateZnak();
    _updateOdpady();
    _updateFlyingChips();
    _updateEmitters(nullptr);
    _updatePowerUpShow();
    _updateFlyingResources();
    _updateTryb();
    _updatePuzzleBlask();
    _updateFireWorks();
    _updateGUI();
    // The hint ages only in NORMAL, so in any other state it holds still.
    if (hintInfo && state == "NORMAL") hintInfo->update(hintTime);
    _updateHper();
    _updateArrows();
    _updateFlyingNapisy();
    for (auto& b : typeButton)
        if (b) b->update();
    // Debug switches of the tile drawing passes.
    if (cheatsMode != 0 && platform::keyDown(platform::KEY_LALT)) {
        auto flip = [](int& v) { v = v == 0 ? 1 : 0; };
        if (platform::keyHit('1') > 0) flip(LightUpFromTile);
        if (platform::keyHit('2') > 0) flip(LightUpFromTileBlysk);
        if (platform::keyHit('3') > 0) flip(LightUpFromTilePoblysk);
    }
    updateTime = platform::millisecs() - start;
    return 0;
}

int TMainGame::draw() {
    // One label per timed draw step, indexed as in the row calls below. The 18 entries match the
    // 18 rows.
    static const char* const labels[18] = {
        "_drawBack()",           "_drawGame()",          "_drawGUI()",           "_drawFlyingTiles()",
        "_drawOdpady()",         "_drawParticles()",     "_drawParticles( blast )", "_drawParticles( numbers )",
        "_drawFlyingCash()",     "_drawArrows()",        "_drawFlyingResources()", "_drawFlyingNapisy()",
        "_drawTrybImg()",        "_drawBonusImg()",      "_drawAwards()",        "_drawStarEffects()",
        "_drawFireWorks()",      "_drawTutorialTip()"};
    drawTime = platform::millisecs();
    allTimes[0] = drawTime;
    // allTimes[k] holds the step's start time, handed on by the row before (or set just above for
    // row 0), and becomes its duration once the step ends. For example, a step that starts at 1000
    // and ends at 1004 stores 4 and hands 1004 to row k+1.
    auto row = [&](int k, auto&& step) {
        step();
        const int now = platform::millisecs();
        allTimes[k] = now - allTimes[k];
        if (k < 17) allTimes[k + 1] = now;
        allObjects[k] = labels[k];
    };
    auto nothing = [] {};
    row(0, [&] { _drawBack(); });
    row(1, [&] { _drawGame(); });
    row(2, [&] { _drawGUI(); });
    row(3, [&] { _drawFlyingTiles(); });
    row(4, [&] { _drawOdpady(); });
    row(5, [&] { _drawParticles(nullptr); });
    // Rows 6 and 7 time an empty step, so their durations stay near zero.
    row(6, nothing);
    row(7, nothing);
    row(8, [&] { _drawFlyingCash(); });
    row(9, [&] { _drawArrows(); });
    row(10, [&] { _drawFlyingResources(); });
    row(11, [&] { _drawFlyingNapisy(); });
    row(12, [&] { _drawTrybImg(); });
    row(13, [&] { _drawBonusImg(); });
    row(14, [&] { _drawAwards(); });
    row(15, [&] { _drawStarEffects(); });
    row(16, [&] {
        _drawFireWorks();
        // The tutorial is drawn inside row 16's timing, and only in NORMAL or WIN.
        if (state == "NORMAL" || state == "WIN") _drawTutorial(this);
    });
    row(17, [&] { _drawAdditionalTip(); });
    // Holding 0 with cheats on prints the total draw time, the update time and each row's duration
    // down the left edge, 10 pixels apart.
    if (cheatsMode != 0 && platform::keyDown('0') && systemFont) {
        platform::setColor(255, 255, 255);
        platform::setAlpha(1);
        platform::setBlend(3);
        platform::setRotation(0);
        platform::setScale(1, 1);
        platform::setFont(systemFont);
        platform::drawText("DRAW: " + std::to_string(platform::millisecs() - drawTime), 10, 10);
        platform::drawText("UPDATE: " + std::to_string(updateTime), 10, 20);
        for (int i = 0; i < 18; ++i)
            platform::drawText(allObjects[i] + " " + std::to_string(allTimes[i]), 10, static_cast<float>(30 + 10 * i));
    }
    return 0;
}

int TMainGame::_controlGame() {
    if (m3Game) m3Game->controlGame(0);
    return 0;
}

int TMainGame::_controlGUI() {
    // Buttons act only in NORMAL and only when the GUI exists. Items named bonus_1 to bonus_6 call
    // useBonus with 1 to 6.
    if (state != "NORMAL" || !Gui) return 0;
    if (Gui->clickedItem("MENU")) goMENU();
    for (int k = 1; k <= 6; ++k)
        if (Gui->clickedItem("bonus_" + std::to_string(k))) useBonus(k);
    return 0;
}

int TMainGame::goMENU() {
    if (!options) return 0;
    // The level's title and match type fly in as a greeting; the window would
    // hold their letters still beside it (nothing behind it is updated), so
    // opening the menu ends the greeting instead.
    flyingNapisy = std::make_shared<TFlyingNapisList>();
    // The options window runs its own loop and returns a word, compared here without regard to
    // case. Any word other than the two below leaves the state unchanged.
    const std::string word = upper(options->mainLoop(this));
    if (word == "RESTART") {
        log(PLAYLOG_RESTARTED);
        setState("RESTART");
    } else if (word == "MAIN-MENU") {
        log(PLAYLOG_LEFT);
        setState("MAIN-MENU");
        // Leaving for the main menu saves the profile; a restart does not.
        if (TProfile* p = activeProfile()) p->save();
    }
    return 0;
}

// Saves the profiles, then zeroes the glow values of the board, every tile and every chip, so
// nothing lit carries over. A missing board or level stops it early, after the save.
int TMainGame::finish() {
    if (profileManager) profileManager->save();
    if (!m3Game) return 0;
    m3Game->blyskA = 0;
    m3Game->dBlyskA = 0;
    if (!level) return 0;
    for (auto& rowCells : level->tile)
        for (auto& cell : rowCells) {
            if (!cell) continue;
            cell->blyskA = 0;
            cell->dBlyskA = 0;
            cell->waitForEraseByRotate = 0;
            cell->waitForChipCreation = 0;
            if (cell->chip) {
                cell->chip->aBlask = 0;
                cell->chip->dABlask = 0;
            }
        }
    return 0;
}

int TMainGame::log(int outcome) {
    if (!level) return 0;
    // Starts from playLogFiguresOf(level), then sets the level and stage numbers, match counts,
    // continuation flag, times and the six bonus counts before createLog.
    TPlayLogFigures f = playLogFiguresOf(*level);
    if (TProfile* p = activeProfile()) {
        f.nrLevelu = p->nrLevelu;
        f.nrStageu = p->nrStageu;
    }
    if (m3Game) {
        f.log_matches4 = m3Game->log_matches4;
        f.log_matches5 = m3Game->log_matches5;
        f.log_matches6 = m3Game->log_matches6;
        f.log_matchesMore = m3Game->log_matchesMore;
    }
    f.continueLevel = continueLevel;
    f.levelTime = levelTime;
    f.listaCzasow = listaCzasow;
    for (int k = 0; k < 6; ++k) f.bonusUse[k] = bonusUse[k];
    createLog(outcome, f);
    return 0;
}
