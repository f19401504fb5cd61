// The level's state machine: the opening, play, the win with its end show,
// the loss, and leaving; with the one-second timers of play.
#include <cctype>

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "platform/App.h"
#include "framework/gui/RGB.h"
#include "platform/Random.h"
#include "platform/Numbers.h"
#include "play/MainGame.h"
#include "play/StarEffect.h"
#include "play/TypeButton.h"
#include "play/effects/Caption.h"
#include "play/effects/ChipFantom.h"
#include "play/effects/FlyingTile.h"
#include "play/effects/ParticleFactories.h"
#include "play/effects/Particle.h"
#include "player/ProfileManager.h"
#include "player/Tutorial.h"
#include "player/profile/Profile.h"
#include "tools/PlayLog.h"

namespace {

// Uppercases a copy byte by byte. The cast to unsigned char keeps toupper defined for bytes above
// 127, and folding lets "normal" and "NORMAL" reach the same handler.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The chosen profile, or null when there is no manager or no profile yet; callers skip the profile
// work on null.
TProfile* activeProfile() { return profileManager && profileManager->profile ? profileManager->profile.get() : nullptr; }

template <class F>
void eachCell(TLevel* level, F f) {
    // Calls f on every non-null cell of the level's grid, row by row; a null level does nothing.
    if (!level) return;
    for (auto& row : level->tile)
        for (auto& cell : row)
            if (cell) f(cell);
}

}  // namespace

// Stores the name as given; the case is only folded when _updateState reads it.
int TMainGame::setState(const std::string& s) {
    state = s;
    return 0;
}

// Returns the screen to its opening state and clears any exit request, so the next frame starts
// the intro.
int TMainGame::setStartData() {
    setState("BEGIN");
    toExit = 0;
    return 0;
}

// With no board or no level nothing can be moving, so it reports 1, at rest.
int TMainGame::boardAtRest() { return m3Game && m3Game->level ? m3Game->_nothingIsHappening() : 1; }

int TMainGame::_updateState() {
    // starsA fades in by 0.02 per delta unit. Starting from 0 with delta 1, it reaches full after
    // 50 frames.
    starsA += 0.02f * delta;
    if (starsA > 1) starsA = 1;
    const std::string s = upper(state);
    if (s != "NORMAL") hideHint();
    if (s == "BEGIN") return _STATE_Begin();
    if (s == "BEGIN1") return _STATE_BEGIN1();
    if (s == "WIN") return _STATE_Win();
    if (s == "WIN-END") return _STATE_win_end();
    if (s == "NEXT-LEVEL") return _STATE_next_level();
    if (s == "LOSE") return _STATE_Lose();
    if (s == "MAIN-MENU") return _STATE_Main_menu();
    if (s == "RESTART") return _STATE_Restart();
    if (s == "NORMAL") return _STATE_Normal();
    if (s == "WAIT-TRYB") return _STATE_WaitTryb();
    // Any unknown name falls back to play.
    setState("NORMAL");
    return 0;
}

int TMainGame::_STATE_Begin() {
    // Waits until hper passes 0.6. The switch to BEGIN1 makes initBegin and the sound run only
    // once. The level is fully visible but its frame starts transparent.
    if (hper <= 0.6f) return 0;
    setState("BEGIN1");
    if (level) {
        level->setGlobalAlpha(1);
        level->setFrameAlpha(0);
    }
    initBegin();
    globalSnd.playMySound("level-begin", 1.0f);
    return 0;
}

int TMainGame::_STATE_BEGIN1() {
    _updateFlyingTiles();
    if (m3Game && m3Game->level) m3Game->_updateFrameAlpha();
    // Play starts only when every flying tile has landed and the board's rAlpha has reached its
    // target of 1.
    if (!flyingTiles->empty() || !m3Game) return 0;
    m3Game->dRAlpha = 1;
    if (m3Game->rAlpha != 1) return 0;
    const int now = platform::millisecs();
    setState("NORMAL");
    // The timers count from now: the second tick after 1 s, blysk after 5 s, poblysk after 7 s and
    // the hint after CONST_HINT_WAIT_TIME.
    secondTime = now + 1000;
    m3Game->blyskTime = now + 5000;
    m3Game->poblyskTime = now + 7000;
    hintTime = now + CONST_HINT_WAIT_TIME;
    return 0;
}

int TMainGame::_STATE_Normal() {
    if (!m3Game || !level) return 0;
    m3Game->update();
    dZnakPer = 0;
    const bool pressed = mouse && mouse->leftPressed != 0;
    if (m3Game->overTile && pressed && m3Game->overTile->chip && m3Game->overTile->chip->isCoin())
        useCoin(m3Game->overTile);
    bool won = false;
    // checked latches, so the tests for moves and a win run once per rest; it is reset when the
    // board moves again.
    if (boardAtRest() && checked == 0) {
        checked = 1;
        if (m3Game->_MatchLeft_short() == 0) {
            // No move left: the board clears and refills.
            sendAllToOdpady();
            createTextParticle(6, 512, 384, nullptr);
            // Reset so the move test runs again once the refilled board is at rest.
            checked = 0;
            return 0;
        }
        // Both tests run, the tile test first: it refreshes the puzzle flag.
        const int tilesDone = level->allTilesAre(1);
        const int noPuzzle = level->thereIsNoPuzzleChip();
        if (tilesDone && noPuzzle) {
            WIN();
            won = true;
        }
    }
    if (!boardAtRest()) {
        checked = 0;
        hideHint();
    }
    _controlKEYBOARDNormal();
    // A won level neither switches type nor runs its clock on in the same frame:
    // the countdown could otherwise lose a level already recorded as won.
    if (!won) {
        for (auto& b : typeButton) {
            if (!b) continue;
            // mt counts from 0 while ChangeMatchType takes 1 to 3, hence the +1. A click switches
            // only while the button reports the pointer over it.
            if (b->update() == 1 && pressed) ChangeMatchType(b->mt + 1);
        }
        _updateTime();
        _updatePowerUpsOver();
    }
    if (pressed || (mouse && mouse->leftHolded)) hideHint();
    // The hint appears whenever the clock is past hintTime and no press has hidden it this frame.
    if (platform::millisecs() > hintTime) showHint();
    return 0;
}

int TMainGame::_STATE_WaitTryb() {
    // Holds play after a type switch until znakWaitTime; the state is written directly.
    if (platform::millisecs() > znakWaitTime) state = "NORMAL";
    return 0;
}

int TMainGame::_STATE_Win() {
    // The win goes on once the tip on show has faded out.
    if (tutorialHoldsWin()) return 0;
    eachCell(level.get(), [](const std::shared_ptr<TTile>& c) { c->myOverA = 0; });
    const int now = platform::millisecs();
    if (!m3Game) return 0;
    // Every 250 ms one queued bonus chip fires its POWERUP and leaves its cell, and the board
    // updates between firings.
    if (now > stateWinTime && !chipsToDestroy.empty()) {
        TChipPtr chip = chipsToDestroy.first();
        chipsToDestroy.removeFirst();
        // A chip an earlier one's effect has already taken, or whose cell now
        // holds another chip, has nothing left to fire.
        if (chip->tile && chip->tile->chip == chip) {
            std::shared_ptr<TTile> cell = chip->tile;
            chip->POWERUP();
            cell->chip = nullptr;
        }
        stateWinTime = now + 250;
        m3Game->update();
        return 0;
    }
    if (!boardAtRest()) {
        m3Game->update();
        return 0;
    }
    // Once the queue is empty and the board rests, the board fades to 0; the end show begins with
    // a 1.5 s hold when rAlpha reaches 0.
    m3Game->dRAlpha = 0;
    m3Game->_updateFrameAlpha();
    _destroyChipFantoms();
    if (m3Game->rAlpha == 0) {
        initEnd();
        endTime = now + 1500;
        setState("WIN-END");
        CreateLCCaption();
    }
    return 0;
}

int TMainGame::_STATE_win_end() {
    _updateFlyingTiles();
    if (level) level->setGlobalAlpha(0);
    // The end show runs until endTime.
    if (platform::millisecs() <= endTime) return 0;
    StopBlysk();
    // The level was recorded when it was won; the coins paid out and the
    // bonus chips fired since then have added points and perhaps a star. The
    // record takes the result the win screen is about to show.
    TStarEffect::FinishAll();
    if (TProfile* p = activeProfile()) p->giveActLevelData(level);
    if (levelScreenLinks.winScreen) levelScreenLinks.winScreen();
    wynik = "PARK";
    setState("NEXT-LEVEL");
    return 0;
}

int TMainGame::_STATE_next_level() {
    wynik = "PARK";
    // The fade target is set again on every frame while the screen waits to leave.
    dFade = 1;
    return 0;
}

// Nothing runs per frame here; LOSE itself picks the next state.
int TMainGame::_STATE_Lose() { return 0; }

int TMainGame::_STATE_Main_menu() {
    toExit = 1;
    wynik = "MAIN-MENU";
    return 0;
}

int TMainGame::_STATE_Restart() {
    toExit = 1;
    wynik = "RESTART-LEVEL";
    return 0;
}

int TMainGame::_updateTime() {
    if (!level) return 0;
    const int now = platform::millisecs();
    // This second clock runs in every game mode. It counts levelTime up without overflow and the
    // type cool-down nextChangeTime down to 0.
    if (now > secondTime2) {
        secondTime2 = now + 1000;
        levelTime = addClamped(levelTime, 1);
        if (level->nextChangeTime != 0) level->nextChangeTime -= 1;
    }
    TProfile* p = activeProfile();
    // The rest applies only to the TIMED mode.
    if (!p || p->gameMode != "TIMED") return 0;
    // A level without a full time has no glass to fill: no bubbles.
    if (alpha == 1 && now > timePartTime && level->maxCzas > 0) {
        // Every second, 12 particles at x 990 to 1000 rise from y 570 by h, the timeLine image
        // height times czas/maxCzas. Example: czas 30 of 60 with a 200 px image gives h 100. The
        // two integers get k/12 of 1000 and 2000 × frac.
        const int g = platform::Rand(200, 255);
        timePartTime = now + 1000;
        const float frac = static_cast<float>(level->czas) / static_cast<float>(level->maxCzas);
        const float h = static_cast<float>(platform::imageHeight(timeLine)) * frac;
        for (int k = 1; k <= 12; ++k) {
            const float x = static_cast<float>(990 + platform::Rand(0, 10));
            createParticle(3, x, 570, x, 570 - h, x, 570, createRGB(0, g, g), 1, 0, 0.4f, 1, 0, 360, 4,
                           static_cast<int>(1000.0f * static_cast<float>(k) / 12.0f),
                           static_cast<int>(2000.0f * frac), nullptr);
        }
    }
    if (now > secondTime) {
        secondTime = now + 1000;
        // czas loses one each second; at zero it is held at 0 and the level is lost.
        level->czas -= 1;
        if (level->czas <= 0) {
            level->czas = 0;
            LOSE();
        }
    }
    return 0;
}

int TMainGame::WIN() {
    // Held star counts go to the level before the profile records it.
    TStarEffect::FinishAll();
    setState("WIN");
    globalSnd.playWINMusic();
    if (TProfile* p = activeProfile()) p->giveActLevelData(level);
    if (m3Game) m3Game->zaznaczone.clear();
    tutorialLevelWon();
    tryb = 0;
    eachCell(level.get(), [this](const std::shared_ptr<TTile>& c) {
        c->myOverA = 0;
        // Coins on the board are cashed after the record is taken.
        if (c->chip && c->chip->isCoin()) useCoin(c);
    });
    if (m3Game) m3Game->cleanUpFlashes();
    log(PLAYLOG_WON);
    if (mouse) mouse->setCursor("paw");
    chipsToDestroy.clear();
    eachCell(level.get(), [this](const std::shared_ptr<TTile>& c) {
        c->StopBlysk();
        c->myOverA = 0;
        // Chips whose data id is above 100 are queued for _STATE_Win to fire one by one. The queue
        // is cleared first, so it holds only this board's chips.
        if (c->chip && c->chip->cd && c->chip->cd->id > 100) chipsToDestroy.addLast(c->chip);
    });
    lightning = nullptr;
    StopBlysk();
    return 0;
}

int TMainGame::LOSE() {
    log(PLAYLOG_LOST);
    if (m3Game) m3Game->zaznaczone.clear();
    // Without a lose screen the level restarts. Any answer other than the two names leaves the
    // state as it was.
    const std::string r = levelScreenLinks.loseScreen ? levelScreenLinks.loseScreen() : std::string("RESTART");
    if (r == "MAIN-MENU") setState("MAIN-MENU");
    else if (r == "RESTART") setState("RESTART");
    createTextParticle(8, 512, 384, nullptr);
    return 0;
}

int TMainGame::StopBlysk() {
    eachCell(level.get(), [](const std::shared_ptr<TTile>& c) { c->StopBlysk(); });
    if (!m3Game) return 0;
    const int now = platform::millisecs();
    // blysk is pushed 500 s ahead and poblysk 30 s ahead, and both its alpha and its target are
    // set to 0.
    m3Game->blyskTime = now + 500000;
    m3Game->dBlyskA = 0;
    m3Game->blyskA = 0;
    m3Game->poblyskTime = now + 30000;
    return 0;
}

int TMainGame::_updateFromOtherScreen() { return 0; }
