// A scripted player of the level screen on the headless backend: it plays the
// board's own best move (the hint) with the pointer, as a player would, in
// whatever match type the board is in.
//
//   testsupport::LevelBot bot;
//   hb.onPresent = [&](platform::HeadlessBackend& b) { bot.step(*mainGame, b); };
//
// step() is called once per presented frame. It queues input only when the
// screen is in "NORMAL", the board is at rest and the screen has looked at it
// (a board without a move is refilled by the screen itself), no pointer
// script is pending and no pop-up is up. A tutorial tip is clicked away
// first, above the board; then the move goes in: a drag from chip to chip for
// a swap, press, trace through the chain's chips and release for a chain, a
// click for a group. It returns true when it queued input. It never uses
// power-ups, type buttons or the menu.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/M3Para.h"
#include "board/Tile.h"
#include "framework/gui/Dim.h"
#include "platform/Headless.h"
#include "play/MainGame.h"
#include "player/Tutorial.h"
#include "player/TutorialTip.h"
#include "world/GiveAward.h"

namespace testsupport {

class LevelBot {
public:
    int moves = 0;        // moves queued
    int tipsClicked = 0;  // tutorial tips clicked away

    bool step(TMainGame& screen, platform::HeadlessBackend& hb) {
        if (!hb.script.empty() || screen.state != "NORMAL" || !screen.m3Game || !screen.level) return false;
        if (giveAward && giveAward->award && giveAward->alpha > 0) return false;
        if (!screen.boardAtRest() || screen.checked == 0 || screen.changingMatchType != 0) return false;
        TM3Game& board = *screen.m3Game;
        if (tutorial && tutorial->actTip) {
            auto tip = tutorial->actTip;
            // Fading in, holding its clicks off or already going: wait.
            if (tip->erase || tip->a < 1 || (!tip->actAction.empty() && tip->actAction[0] == "WAIT")) return false;
            const float x = tip->tx + 20, y = tip->boxTop() + 10;
            if (!overBoard(screen, x, y)) {
                hb.click(x, y);
                ++tipsClicked;
                return true;
            }
            // A tip over the board goes with the move's own press.
        }
        if (board._MatchLeft_short() == 0) return false;
        auto hint = board._noMatchLeft();
        if (!hint || !hint->tile1 || hint->maxMatch < 3) return false;
        switch (board.matchType) {
            case 0:
                if (!hint->tile2) return false;
                drag(hb, *hint->tile1->dim, *hint->tile2->dim);
                break;
            case 1:
                if (!trace(hb, *hint)) return false;
                break;
            case 2:
                hb.click(hint->tile1->dim->x, hint->tile1->dim->y);
                break;
            default:
                return false;
        }
        ++moves;
        return true;
    }

    // Whether a screen point lies within the board's grid (its cells' centres
    // and half a cell round them).
    static bool overBoard(TMainGame& screen, float x, float y) {
        const auto& lvl = *screen.level;
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f, half = 40;
        for (int r = 0; r < lvl.rows; ++r)
            for (int c = 0; c < lvl.cols; ++c) {
                auto cell = lvl.getTile(r, c);
                if (!cell || !cell->dim) continue;
                left = std::min(left, cell->dim->x);
                right = std::max(right, cell->dim->x);
                top = std::min(top, cell->dim->y);
                bottom = std::max(bottom, cell->dim->y);
                auto next = c + 1 < lvl.cols ? lvl.getTile(r, c + 1) : nullptr;
                if (next && next->dim && next->dim->x > cell->dim->x) half = (next->dim->x - cell->dim->x) / 2;
            }
        return x >= left - half && x <= right + half && y >= top - half && y <= bottom + half;
    }

private:
    static platform::FrameInput at(float x, float y) {
        platform::FrameInput f;
        f.movePointer = true;
        f.pointerX = x;
        f.pointerY = y;
        return f;
    }
    static platform::FrameInput button(bool down) {
        platform::FrameInput f;
        (down ? f.buttonsDown : f.buttonsUp).push_back(1);
        return f;
    }

    // Pressed on one chip, dragged over six frames onto its neighbour, let go.
    static void drag(platform::HeadlessBackend& hb, const TDim& a, const TDim& b) {
        hb.script.push_back(at(a.x, a.y));
        hb.script.push_back(button(true));
        for (int k = 1; k <= 6; ++k) {
            const float t = static_cast<float>(k) / 6;
            hb.script.push_back(at(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t));
        }
        hb.script.push_back(button(false));
    }

    // The hint's chips run from its far end back to the hinted cell: traced
    // from the hinted cell, each chip once, every step is to a touching chip.
    static bool trace(platform::HeadlessBackend& hb, const TMatchInfo& hint) {
        auto chips = hint.zaznaczone.toVector();
        std::reverse(chips.begin(), chips.end());
        std::vector<TChipPtr> path;
        for (const auto& ch : chips)
            if (ch && ch->tile && std::find(path.begin(), path.end(), ch) == path.end()) path.push_back(ch);
        if (path.size() < 3 || path.front()->tile != hint.tile1) return false;
        hb.script.push_back(at(path.front()->tile->dim->x, path.front()->tile->dim->y));
        hb.script.push_back(button(true));
        for (size_t i = 1; i < path.size(); ++i) {
            const TDim& d = *path[i]->tile->dim;
            hb.script.push_back(at(d.x, d.y));
            hb.script.push_back(at(d.x, d.y));
        }
        hb.script.push_back(button(false));
        return true;
    }
};

}  // namespace testsupport
