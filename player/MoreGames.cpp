/*
 * Runs the more-games screen as its own loop. setup reads the list into a padded row of slots, and
 * createTabs gives each slot a resting x, scale and alpha measured from the focus slot ind. Each
 * frame, update moves p toward its target dP, and draw adds the eased offsets from getAX, getS and
 * getA to the resting values. When p arrives at -1 or 1, check rotates the row by one slot and
 * rebuilds the resting values, so the last pose of a move equals the rest pose of the new layout.
 * Input in mainLoop only sets dP or dFade.
 */
#include "player/MoreGames.h"

#include <algorithm>
#include <cmath>

#include "framework/DeltaTime.h"
#include "framework/Ekran.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Numbers.h"

TMoreGames* moreGames = nullptr;

TGameComPtr TMoreGames::slot(int i) const {
    if (i < 0 || i >= static_cast<int>(games.size())) return nullptr;
    return games[static_cast<size_t>(i)];
}

int TMoreGames::filled(int i) const {
    TGameComPtr g = slot(i);
    return g && g->img ? 1 : 0;
}

int TMoreGames::setup() {
    back = platform::loadImage(bdir + "gfx/gui/more/back.jpg");
    if (!back) return 0;
    platform::midHandle(back);
    auto f = loadRCMFile(bdir + "data/MORE_GAMES.dat");
    // The count is truncated and clamped, so a negative or oversized value gives between 0 and
    // kMostGames games.
    const int n = std::clamp(truncToInt(f->getFloat("games::i", 0)), 0, kMostGames);
    // For n = 3 the row has 10 slots and ind = 5: games fill slots 5 to 7, and slots 0 to 4, 8 and
    // 9 stay empty. The first game starts in focus, and the empty slots on either side are what
    // make filled() stop the row at both ends.
    ind = (2 * n + 4) / 2;
    std::vector<TGameComPtr> row;
    // Every slot is a separate object, because createTabs writes x, s and a per slot.
    for (int k = 0; k < 2 * n + 4; ++k) row.push_back(std::make_shared<TGameCom>());
    for (int k = 1; k <= n; ++k) {
        const std::string key = "games::game" + std::to_string(k) + "::";
        auto g = std::make_shared<TGameCom>();
        g->img = platform::loadImage(bdir + f->getString(key + "gfx", 0));
        platform::midHandle(g->img);
        g->id = truncToInt(f->getFloat(key + "id", 0));
        g->url = f->getString(key + "url", 0);
        row[static_cast<size_t>(ind + k - 1)] = g;
    }
    games = std::move(row);
    gui = loadGui(bdir + "gfx/gui/more/more.gui");
    readImg[0] = platform::loadImage(bdir + "gfx/gui/more/read.png");
    readImg[1] = platform::loadImage(bdir + "gfx/gui/more/read2.png");
    platform::midHandle(readImg[0]);
    platform::midHandle(readImg[1]);
    // This needs games and ind already set, since the resting places are measured from ind.
    createTabs();
    return 0;
}

int TMoreGames::createTabs() {
    const int last = static_cast<int>(games.size()) - 1;
    if (ind < 0 || ind > last) return 0;
    games[static_cast<size_t>(ind)]->x = 210;
    games[static_cast<size_t>(ind)]->s = 1;
    games[static_cast<size_t>(ind)]->a = 1;
    // Slots to the right shrink by 0.8 each and sit 200 apart, so slot ind+2 rests at x 610 with
    // scale 0.64.
    for (int i = ind + 1; i <= last; ++i) {
        auto& g = *games[static_cast<size_t>(i)];
        g.s = 0.8f * games[static_cast<size_t>(i - 1)]->s;
        g.x = static_cast<float>(210 + 200 * (i - ind));
        g.a = 1;
    }
    // Slots to the left are invisible, 1.2 times larger per step and 600 apart. Slot ind-1 rests
    // at x -390 with scale 1.2, so a game leaving focus grows and fades as it slides off.
    for (int i = ind - 1; i >= 0; --i) {
        auto& g = *games[static_cast<size_t>(i)];
        g.s = 1.2f * games[static_cast<size_t>(i + 1)]->s;
        g.x = static_cast<float>(210 - 600 * (ind - i));
        g.a = 0;
    }
    return 0;
}

namespace {

// Eases the move: quick at first, slow at the end, exactly 1 at its end.
float easing(float p) {
    // Only the size of p counts here; the callers use its sign to pick the neighbour. For example,
    // |p| = 0.5 gives about 0.707.
    const float a = std::fabs(p);
    if (a >= 1) return 1;
    return static_cast<float>(std::sin(static_cast<double>(a) * M_PI / 2));
}

}  // namespace

// Slot i moves by the whole gap to its neighbour's x. At p = -1 it stands where slot i-1 rests
// (focus: 210 - 600 = -390), which is where moveAllLeft puts it, so the rotation shows no jump. A
// missing neighbour gives no offset.
float TMoreGames::getAX(int i) {
    TGameComPtr g = slot(i);
    if (!g || p == 0) return 0;
    const float t = easing(p);
    if (p < 0) {
        TGameComPtr before = slot(i - 1);
        return before ? -std::fabs(before->x - g->x) * t : 0;
    }
    TGameComPtr after = slot(i + 1);
    return after ? std::fabs(g->x - after->x) * t : 0;
}

// The signs are picked so that S ends at the neighbour's scale. For example, slot ind+1 grows from
// 0.8 to 1 as p goes to -1, and slot ind-1 shrinks from 1.2 to 1 as p goes to 1.
float TMoreGames::getS(int i) {
    TGameComPtr g = slot(i);
    if (!g || p == 0) return 0;
    const float t = easing(p);
    if (p < 0) {
        TGameComPtr before = slot(i - 1);
        return before ? std::fabs(before->s - g->s) * t : 0;
    }
    TGameComPtr after = slot(i + 1);
    return after ? -std::fabs(g->s - after->s) * t : 0;
}

// At p = -1 the focus game fades from 1 to the 0 of slot ind-1. At p = 1, slot ind-1 rises from 0
// to the focus alpha of 1.
float TMoreGames::getA(int i) {
    TGameComPtr g = slot(i);
    if (!g || p == 0) return 0;
    const float t = easing(p);
    if (p < 0) {
        TGameComPtr before = slot(i - 1);
        return before ? -std::fabs(g->a - before->a) * t : 0;
    }
    TGameComPtr after = slot(i + 1);
    return after ? std::fabs(g->a - after->a) * t : 0;
}

int TMoreGames::_drawBack() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::drawImage(back, 512, 384);
    return 0;
}

int TMoreGames::_drawGames() {
    // Slots are drawn from the last down, so the smaller games on the right lie under the focus
    // game. Empty slots have no picture and are skipped.
    for (int i = static_cast<int>(games.size()) - 1; i >= 0; --i) {
        const TGameComPtr& g = games[static_cast<size_t>(i)];
        if (!g->img) continue;
        const float S = g->s + getS(i), A = g->a + getA(i), X = g->x + getAX(i);
        const float Y = static_cast<float>(_yy);
        platform::setColor(0, 0, 0);
        // The shadow is the picture tinted black at 30% of the slot's alpha, offset by 10 pixels
        // times the scale.
        platform::setAlpha(0.3f * A);
        platform::setScale(S, S);
        platform::drawImage(g->img, X + 10 * S, Y + 10 * S);
        platform::setColor(255, 255, 255);
        platform::setAlpha(A);
        platform::drawImage(g->img, X, Y);
        platform::drawImage(readImg[0], X, Y + 160 * S);
        // Only the focus game can be over, so only it gets the faint light-blend overlay and the
        // highlighted label.
        if (g == over) {
            platform::setAlpha(0.1f * A);
            platform::setBlend(platform::Blend::Light);
            platform::drawImage(g->img, X, Y);
            platform::setBlend(platform::Blend::Alpha);
            platform::setAlpha(A);
            platform::drawImage(readImg[1], X, Y + 160 * S);
        }
    }
    platform::setScale(1, 1);
    platform::setAlpha(1);
    return 0;
}

int TMoreGames::_drawGui() {
    if (gui) gui->draw();
    return 0;
}

int TMoreGames::_drawFade() {
    platform::setColor(0, 0, 0);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(fade);
    platform::setBlend(platform::Blend::Alpha);
    // The black cover spans the whole 1024 by 768 screen at alpha fade.
    platform::drawRect(0, 0, 1024, 768);
    platform::setColor(255, 255, 255);
    platform::setAlpha(1);
    return 0;
}

int TMoreGames::draw() {
    _drawBack();
    _drawGames();
    _drawGui();
    _drawFade();
    return 0;
}

int TMoreGames::moveAllLeft() {
    if (games.empty()) return 0;
    // Each slot moves one place toward index 0 and the first goes to the end, so the game right of
    // the focus becomes the focus.
    std::rotate(games.begin(), games.begin() + 1, games.end());
    return createTabs();
}

int TMoreGames::moveAllRight() {
    if (games.empty()) return 0;
    std::rotate(games.rbegin(), games.rbegin() + 1, games.rend());
    return createTabs();
}

// Runs once p has reached dP. A finished move of -1 or 1 becomes a rotation, and p and dP return
// to 0 so a new move can start; when idle it only resets them.
int TMoreGames::check() {
    if (p == -1) moveAllLeft();
    if (p == 1) moveAllRight();
    dP = 0;
    p = 0;
    return 0;
}

int TMoreGames::_updateGames() {
    // At delta 1 a full move takes 20 frames. p is clamped to dP on arrival, so check's exact
    // tests for -1 and 1 hold.
    const float step = 0.05f * delta;
    if (p < dP) {
        p += step;
        if (p >= dP) p = dP, check();
    } else if (p > dP) {
        p -= step;
        if (p <= dP) p = dP, check();
    } else {
        check();
    }
    // over is rebuilt every frame for the focus slot only. Its box is centred on x 210 and _yy and
    // scaled by S, including the running move.
    over = nullptr;
    TGameComPtr focus = slot(ind);
    if (focus && focus->img && mouse) {
        const float S = focus->s + getS(ind);
        const float w = static_cast<float>(focus->img->width()) * S;
        const float h = static_cast<float>(focus->img->height()) * S;
        if (mouse->inRect(truncToInt(210 - w / 2), truncToInt(_yy - h / 2), truncToInt(w), truncToInt(h)))
            over = focus;
    }
    if (over && mouse && mouse->leftPressed) {
        // Without a browser the click would do nothing at all: the player is
        // told where the game's page is instead.
        if (!platform::browse(over->url))
            platform::notice("The web browser could not be opened. The game's page is at " + over->url);
        platform::flushMouse();
        mouse->clear();
    }
    return 0;
}

int TMoreGames::_updateGui() {
    if (gui) gui->update();
    return 0;
}

int TMoreGames::_updateFade() {
    fade = approachValue(fade, dFade, 0.05f, delta);
    return 0;
}

int TMoreGames::update() {
    _updateSystem(0);
    _updateGames();
    _updateGui();
    _updateFade();
    return 0;
}

int TMoreGames::prepare() {
    setup();
    // The screen starts fully black and fades in toward dFade 0.
    fade = 1;
    dFade = 0;
    for (int k = 0; k < 100; ++k) deltaUpdate();
    return 0;
}

std::string TMoreGames::mainLoop() {
    prepare();
    for (;;) {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        // Esc and EXIT only set the target; the loop returns once fade has actually reached 1.
        if (platform::keyHit(platform::KEY_ESCAPE)) dFade = 1;
        if (gui && gui->clickedItem("EXIT")) dFade = 1;
        // Held keys keep asking for a move. _prev and _next ignore the request while p is nonzero,
        // so each finished move starts the next one.
        if (platform::keyDown(platform::KEY_LEFT) || (gui && gui->clickedItem("NEXT"))) _prev();
        if (platform::keyDown(platform::KEY_RIGHT) || (gui && gui->clickedItem("PREV"))) _next();
        if (dFade == 1 && fade == 1) return "MAIN-MENU";
    }
}

int TMoreGames::_prev() {
    // Refused when the slot right of the focus is empty, which stops the row at the last game. dP
    // is set only between moves.
    if (!filled(ind + 1)) return 0;
    if (p == 0) dP = -1;
    return 0;
}

int TMoreGames::_next() {
    // Slot ind-1 is empty while the first game is in focus, so the row cannot go past it.
    if (!filled(ind - 1)) return 0;
    if (p == 0) dP = 1;
    return 0;
}
