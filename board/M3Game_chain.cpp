// The chain type: with the button held the player draws the pointer across
// chips of one kind; each chip that may follow the chain's last chip joins it,
// stepping back onto the chip before the last takes the last off again, and
// on release a chain of three or more is cleared as one match. From the bonus
// size on, the last chip stays and becomes a bonus chip.
#include <cstdlib>

#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/Truncate.h"
#include "board/TypeMatch.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Input.h"

using platform::Blend;

namespace {

// A chip is a puzzle chip only if it has chip data whose puzzleChip is nonzero; such chips can
// join no link or run, and stepping back onto one removes nothing.
bool isPuzzle(const TChip& ch) { return ch.cd && ch.cd->puzzleChip != 0; }

// Gives the unit step (-1, 0 or 1) used to walk a straight run one cell at a time.
int sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Clears the drawn chain of n >= 3 chips; L, its last chip, takes the bonus
// from the bonus size on.
void resolveChain(TM3Game& b) {
    // The chain is in draw order, so back() is the chip added last; the caller passes only chains
    // of three or more, so back() always exists.
    const auto chain = b.zaznaczone.toVector();
    const int n = static_cast<int>(chain.size());
    const TChipPtr last = chain.back();
    // Once the time in nextCoin has passed, a resolved chain calls ResetCoin and then
    // GiveRandomCoin.
    if (platform::millisecs() > b.nextCoin) {
        b.ResetCoin();
        b.GiveRandomCoin();
    }
    // A chain of three is not counted here; seven and longer share one counter.
    if (n == 4) b.log_matches4 += 1;
    if (n == 5) b.log_matches5 += 1;
    if (n == 6) b.log_matches6 += 1;
    if (n >= 7) b.log_matchesMore += 1;
    // Without settings the threshold is 0, so every chain forms a bonus; with chain_bonusMatch 5,
    // a chain of 5 forms one and a chain of 4 does not.
    const bool bonus = n >= (b.settings ? b.settings->chain_bonusMatch : 0);
    auto fantoms = clearTypeMatch(b, chain, last, bonus);
    // The cell is read from the last chip after clearing; if it has no cell the bonus steps and
    // the count particle are both skipped.
    const std::shared_ptr<TTile> cell = last->tile;
    if (bonus && cell) {
        b._moveFantomsToOne(fantoms, cell);
        // The cell where the bonus forms takes a second hit.
        cell->matchHere(1);
        // On a chained cell, the last chip also gets destroyChain(0).
        if (cell->chain != 0) last->destroyChain(0);
    }
    // The particle shows the chain length n, placed 31 pixels below the cell's position.
    if (cell && cell->dim && boardLinks.chainCountParticle)
        boardLinks.chainCountParticle(n, 9, cell->dim->x, cell->dim->y + 31);
}

}  // namespace

// Returns the chip only on a real cell (kind not 0) whose chip is not moving, so a falling chip
// cannot be picked up mid-fall.
TChipPtr TM3Game::_chipInTile(const std::shared_ptr<TTile>& tile) {
    if (!tile || tile->kindId() == 0 || !tile->chip) return nullptr;
    if (tile->chip->isMoving() != 0) return nullptr;
    return tile->chip;
}

// Touching includes diagonals; the same cell gives dc = dr = 0 and is refused. Both chips must be
// non-puzzle and of one kind.
int TM3Game::_canAddToChain(const std::shared_ptr<TTile>& from, const std::shared_ptr<TTile>& to) {
    if (!from || !to || !from->chip || !to->chip) return 0;
    if (isPuzzle(*from->chip) || isPuzzle(*to->chip)) return 0;
    const int dc = std::abs(from->c - to->c);
    const int dr = std::abs(from->r - to->r);
    const bool touching = (dc == 1 && dr == 0) || (dc == 0 && dr == 1) || (dc == 1 && dr == 1);
    return (touching && from->chip->kindId() == to->chip->kindId()) ? 1 : 0;
}

// Walks a straight row or column from `from` to `to`, e.g. (2,1) to (2,4) collects the chips at
// (2,1), (2,2), (2,3) and (2,4); any missing chip, other kind or already chosen chip yields an
// empty list.
std::shared_ptr<platform::TList<TChip>> TM3Game::_canAddToChain2(const std::shared_ptr<TTile>& from,
                                                                 const std::shared_ptr<TTile>& to) {
    auto none = [] { return std::make_shared<platform::TList<TChip>>(); };
    if (!from || !to || !from->chip || !to->chip) return none();
    if (isPuzzle(*from->chip) || isPuzzle(*to->chip)) return none();
    // A different column (or row) is required, so from == to yields neither and an empty list.
    const bool sameRow = from->r == to->r && from->c != to->c;
    const bool sameCol = from->c == to->c && from->r != to->r;
    if (!sameRow && !sameCol) return none();
    const int dr = sign(to->r - from->r);
    const int dc = sign(to->c - from->c);
    const int kind = from->chip->kindId();
    auto list = none();
    for (int r = from->r, c = from->c;; r += dr, c += dc) {
        auto cell = cellAt(r, c);
        if (!cell || !cell->chip) return none();
        // The start chip is the chain's last added chip, so it alone is let through while already
        // chosen.
        if (cell != from && zaznaczone.contains(cell->chip)) return none();
        if (cell->chip->kindId() != kind) return none();
        list->addLast(cell->chip);
        if (r == to->r && c == to->c) break;
    }
    return list;
}

int TM3Game::_control_CHAIN() {
    if (!mouse) return 0;
    // A press on a bonus chip with no chain in progress fires it at once; keys and mouse are
    // flushed so the same press does not also start a chain.
    if (zaznaczone.empty() && overTile && mouse->leftPressed != 0 && overTile->chip && overTile->chip->isBonus() != 0) {
        overTile->chip->destroy(0);
        platform::flushKeys();
        mouse->clear();
        return 0;
    }
    if (mouse->leftHolded != 0) {
        const TChipPtr c = _chipInTile(overTile);
        // _lastChip holds the chip handled last, so while the pointer rests on one chip it is
        // added or removed once, not every frame.
        if (!c || c == _lastChip) return 0;
        _lastAdded = getLastAddedChip();
        if (zaznaczone.contains(c)) {
            // Stepping back: with chain A, B, C, pointing at B removes C; pointing at any other
            // chosen chip, or at a puzzle chip, changes nothing.
            if (c == getLastBeforeAddedChip() && !isPuzzle(*c)) {
                zaznaczone.remove(_lastAdded);
                globalSnd.playAddToChain();
            }
        } else if (_lastAdded) {
            // A touching chip of the same kind joins; otherwise a straight run toward the pointer
            // is appended in order, skipping chips already chosen, with no sound.
            if (_canAddToChain(_lastAdded->tile, c->tile) != 0) {
                zaznaczone.addLast(c);
                globalSnd.playAddToChain();
            } else {
                auto run = _canAddToChain2(_lastAdded->tile, c->tile);
                for (const auto& ch : run->toVector())
                    if (!zaznaczone.contains(ch)) zaznaczone.addLast(ch);
            }
        } else {
            // The first chip starts the chain without any kind or position test.
            zaznaczone.addLast(c);
            globalSnd.playAddToChain();
        }
        _lastChip = c;
        return 0;
    }
    // On release a chain of fewer than three is dropped without effect; in every case the chain
    // and pointer state are reset.
    if (zaznaczone.count() > 2) resolveChain(*this);
    zaznaczone.clear();
    _lastOver = nullptr;
    _lastChip = nullptr;
    _lastAdded = nullptr;
    return 0;
}

int TM3Game::_drawChain() {
    // Alpha blending is set before the early return, so even in other match types the layer leaves
    // that blend.
    platform::setBlend(Blend::Alpha);
    // Only the chain match type (1) draws a chain.
    if (matchType != 1 || zaznaczone.empty()) return 0;
    const auto chain = zaznaczone.toVector();
    auto cellPos = [](const TChip& ch, float& x, float& y) {
        x = (ch.tile && ch.tile->dim) ? ch.tile->dim->x : 0.0f;
        y = (ch.tile && ch.tile->dim) ? ch.tile->dim->y : 0.0f;
    };
    float px = 0, py = 0;
    cellPos(*chain.front(), px, py);
    px = static_cast<float>(truncToInt(px));
    py = static_cast<float>(truncToInt(py));
    // Each chip gets a glow at 0.4 alpha in light blending, then a line from the previous chip's
    // whole-pixel position to its own.
    for (size_t i = 0; i < chain.size(); ++i) {
        platform::setAlpha(0.4f);
        platform::setBlend(Blend::Light);
        chain[i]->drawChain();
        platform::setColor(255, 255, 255);
        platform::setAlpha(1);
        platform::setBlend(Blend::Alpha);
        if (i == 0) continue;
        float x = 0, y = 0;
        cellPos(*chain[i], x, y);
        drawMyLine(px, py, x, y, 1.0f);
        platform::setAlpha(1);
        platform::setBlend(Blend::Alpha);
        px = static_cast<float>(truncToInt(x));
        py = static_cast<float>(truncToInt(y));
    }
    for (const auto& ch : chain) {
        float x = 0, y = 0;
        cellPos(*ch, x, y);
        drawMyPoint(x, y);
    }
    platform::setBlend(Blend::Alpha);
    platform::setAlpha(1);
    return 0;
}

// The line image is drawn at the segment's midpoint, first as a black shadow at half alpha 2
// pixels right and down, then in white at alpha a.
int TM3Game::drawMyLine(float x1, float y1, float x2, float y2, float a) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // Rotation 0 points up; screen y grows downward.
    float rot = 180;
    if (dy > 0)
        rot = dx > 0 ? 135.0f : (dx < 0 ? 225.0f : 180.0f);
    else if (dy < 0)
        rot = dx > 0 ? 45.0f : (dx < 0 ? 315.0f : 0.0f);
    else if (dx > 0)
        rot = 90;
    else if (dx < 0)
        rot = 270;
    platform::setScale(1, 1);
    platform::setBlend(Blend::Alpha);
    platform::setRotation(rot);
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.5f * a);
    platform::drawImage(linia, x1 + dx / 2 + 2, y1 + dy / 2 + 2, 0);
    platform::setColor(255, 255, 255);
    platform::setAlpha(a);
    platform::drawImage(linia, x1 + dx / 2, y1 + dy / 2, 0);
    // Rotation and scale are reset so later drawing is not turned.
    platform::setRotation(0);
    platform::setScale(1, 1);
    return 0;
}

// Returns 1 at the first cell, row by row, whose chain level equals chainLevel exactly; with no
// level, or no such cell, it returns 0.
int TM3Game::isChain(int chainLevel) {
    if (!level) return 0;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            auto cell = level->getTile(r, c);
            if (cell && cell->chain == chainLevel) return 1;
        }
    return 0;
}
