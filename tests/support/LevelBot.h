// A scripted player of the level screen on the headless backend: it plays the
// board's moves with the pointer, as a player would, in whatever match type
// the board is in. The board's own move finders (those of its hint) list the
// moves; like a player who aims at the goal, it takes the one that hits the
// most tile layers, chains, chests and puzzle pieces' ways out (a piece's
// column below it, the cells round it, a swap that takes it down), then the
// largest, then the lowest on the board.
//
//   testsupport::LevelBot bot;  // as fast as the board allows; bot.paced = true: a person's pace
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
//
// The paced player stands in for a person when levels are sized: before a
// move's input starts, the board has been at rest for the move's thinking and
// hand time on the virtual clock: kSwapMs for a swap, kGroupMs for a group
// click, kChainMs and kChainChipMs a chip for a drawn chain.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Chip.h"
#include "board/ChipData.h"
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
    static constexpr int kSwapMs = 2500, kGroupMs = 1500, kChainMs = 1000, kChainChipMs = 300;

    bool paced = false;
    int moves = 0;        // moves queued
    int tipsClicked = 0;  // tutorial tips clicked away
    // The last move queued: its match type and the chips it clears.
    struct Played {
        int matchType = -1;
        int chips = 0;
    } last;

    // The least time the paced player spends on a move of this type and size.
    static int thinkMs(int matchType, int chips) {
        if (matchType == 0) return kSwapMs;
        if (matchType == 1) return kChainMs + kChainChipMs * chips;
        return kGroupMs;
    }

    bool step(TMainGame& screen, platform::HeadlessBackend& hb) {
        if (!ready(screen, hb)) {
            restSince = -1;
            thinkFor = -1;
            return false;
        }
        if (restSince < 0) restSince = hb.clockMs;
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
        // The board stands still while the player thinks: the move is
        // weighed when the wait starts and again when it ends.
        if (paced) {
            if (thinkFor < 0) {
                const auto m = pick(board);
                if (!m) return false;
                thinkFor = thinkMs(board.matchType, static_cast<int>(m->chips.size()));
            }
            if (hb.clockMs - restSince < thinkFor) return false;
        }
        const auto m = pick(board);
        if (!m) return false;
        if (paced && hb.clockMs - restSince < thinkMs(board.matchType, static_cast<int>(m->chips.size()))) {
            thinkFor = thinkMs(board.matchType, static_cast<int>(m->chips.size()));
            return false;
        }
        if (board.matchType == 0)
            drag(hb, *m->from->dim, *m->to->dim);
        else if (board.matchType == 1)
            trace(hb, m->chips);
        else
            hb.click(m->from->dim->x, m->from->dim->y);
        last = Played{board.matchType, static_cast<int>(m->chips.size())};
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
    // A move: the cell pressed first, the neighbour a swap drags onto, and
    // the chips the move clears (a chain's from its far end back to `from`).
    struct Move {
        std::shared_ptr<TTile> from, to;
        std::vector<TChipPtr> chips;
        int value = -1;
    };

    // What a match of these chips brings towards the win.
    static int worth(TM3Game& board, const std::vector<TChipPtr>& chips) {
        int v = static_cast<int>(chips.size());
        for (const auto& ch : chips) {
            if (!ch || !ch->tile) continue;
            const TTile& t = *ch->tile;
            v += 10 * std::max(0, t.kindId() - 1) + 4 * t.chain;
            const int dr[4] = {-1, 1, 0, 0}, dc[4] = {0, 0, -1, 1};
            for (int k = 0; k < 4; ++k) {
                auto n = board.cellAt(t.r + dr[k], t.c + dc[k]);
                if (n && n->chest > 0) v += 3 + 10 * std::max(0, n->kindId() - 1);
            }
            // A puzzle piece above falls once this chip goes.
            for (int r = t.r - 1; r >= 0; --r) {
                auto up = board.cellAt(r, t.c);
                if (up && piece(up->chip)) {
                    v += 12;
                    break;
                }
            }
            if (besidePiece(board, t)) v += 4;
        }
        return v;
    }

    // Whether a cell lies beside a puzzle piece, level with it or below: what
    // changes there stirs the cells the piece waits on, and a player stuck on
    // a piece plays round it.
    static bool besidePiece(TM3Game& board, const TTile& t) {
        for (int side : {-1, 1})
            for (int r = t.r; r >= 0; --r) {
                auto next = board.cellAt(r, t.c + side);
                if (next && piece(next->chip)) return true;
            }
        return false;
    }

    static std::vector<TChipPtr> chipsOf(const std::shared_ptr<platform::TList<TChip>>& list) {
        return list ? list->toVector() : std::vector<TChipPtr>();
    }

    static bool piece(const TChipPtr& ch) { return ch && ch->cd && ch->cd->puzzleChip; }

    static bool locked(const TTile& t) { return t.chain > 0 || t.chest > 0 || !t.chip; }

    // Every move of the board's type, the most worth first.
    static std::vector<Move> movesByWorth(TM3Game& board) {
        std::vector<Move> moves;
        auto offer = [&](Move m) {
            if (m.chips.size() < 3) return;
            m.value = worth(board, m.chips);
            moves.push_back(std::move(m));
        };
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.cols(); ++c) {
                auto cell = board.cellAt(r, c);
                if (!cell || cell->kindId() <= 0) continue;
                if (board.matchType == 0) {
                    // The pairs the swap hint tries, each exchanged for a moment.
                    for (auto other : {board.cellAt(r, c + 1), board.cellAt(r + 1, c)}) {
                        if (!other || other->kindId() <= 0 || locked(*cell) || locked(*other)) continue;
                        // Weighed while exchanged: the chips stand where they would match.
                        board._swapForMoment(cell, other);
                        auto a = chipsOf(board.getMatchedChipsSwap(cell));
                        auto b = chipsOf(board.getMatchedChipsSwap(other));
                        Move m{cell, other, {}, -1};
                        if (a.size() >= 3) m.chips = a;
                        if (b.size() >= 3) m.chips.insert(m.chips.end(), b.begin(), b.end());
                        if (m.chips.size() >= 3) m.value = worth(board, m.chips);
                        // A puzzle piece the swap takes a row down is a row nearer
                        // its way out at the foot; one taken up, a row further.
                        if (m.value >= 0 && other->r == cell->r + 1) {
                            if (piece(other->chip)) m.value += 12;
                            if (piece(cell->chip)) m.value = std::max(0, m.value - 12);
                        }
                        board._swapForMoment(other, cell);
                        if (m.value >= 0 && (besidePiece(board, *cell) || besidePiece(board, *other))) m.value += 4;
                        if (m.value >= 0) moves.push_back(std::move(m));
                    }
                } else if (board.matchType == 1) {
                    if (cell->chest > 0) continue;
                    offer(Move{cell, nullptr, chipsOf(board.getMatchedChipsChain(cell)), -1});
                } else if (board.matchType == 2) {
                    offer(Move{cell, nullptr, chipsOf(board.getMatchedChips(cell)), -1});
                }
            }
        // Of moves worth the same, the lowest on the board: what it clears
        // lets more of the board fall, and the foot changes only by matches.
        auto lowest = [](const Move& m) {
            int row = -1;
            for (const auto& ch : m.chips)
                if (ch && ch->tile) row = std::max(row, ch->tile->r);
            return row;
        };
        std::stable_sort(moves.begin(), moves.end(), [&](const Move& a, const Move& b) {
            return a.value != b.value ? a.value > b.value : lowest(a) > lowest(b);
        });
        return moves;
    }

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

    // The best move that the pointer can play (a chain's path must run from
    // chip to touching chip); a chain's chips come as traced.
    static std::optional<Move> pick(TM3Game& board) {
        for (Move& m : movesByWorth(board)) {
            if (board.matchType == 0 && m.to) return m;
            if (board.matchType == 2) return m;
            if (board.matchType != 1) continue;
            // A chain's chips run from its far end back to the pressed cell:
            // traced from there, each chip once.
            std::vector<TChipPtr> path;
            for (auto it = m.chips.rbegin(); it != m.chips.rend(); ++it)
                if (*it && (*it)->tile && std::find(path.begin(), path.end(), *it) == path.end()) path.push_back(*it);
            if (path.size() < 3) continue;
            bool touching = true;
            for (size_t i = 1; i < path.size() && touching; ++i) {
                const TTile& a = *path[i - 1]->tile;
                const TTile& b = *path[i]->tile;
                touching = std::abs(a.r - b.r) <= 1 && std::abs(a.c - b.c) <= 1;
            }
            if (!touching) continue;
            m.chips = std::move(path);
            return m;
        }
        return std::nullopt;
    }

    // The screen takes a move: nothing pending, nothing moving, no pop-up.
    static bool ready(TMainGame& screen, platform::HeadlessBackend& hb) {
        if (!hb.script.empty() || screen.state != "NORMAL" || !screen.m3Game || !screen.level) return false;
        if (giveAward && giveAward->award && giveAward->alpha > 0) return false;
        return screen.boardAtRest() && screen.checked != 0 && screen.changingMatchType == 0;
    }

    static void trace(platform::HeadlessBackend& hb, const std::vector<TChipPtr>& path) {
        hb.script.push_back(at(path.front()->tile->dim->x, path.front()->tile->dim->y));
        hb.script.push_back(button(true));
        for (size_t i = 1; i < path.size(); ++i) {
            const TDim& d = *path[i]->tile->dim;
            hb.script.push_back(at(d.x, d.y));
            hb.script.push_back(at(d.x, d.y));
        }
        hb.script.push_back(button(false));
    }

    int restSince = -1;  // virtual ms the screen has been ready since
    int thinkFor = -1;   // the paced wait for the move weighed at rest
};

}  // namespace testsupport
