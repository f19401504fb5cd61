// Hints: after a while without activity the board's best move is shown, as a
// pair of arrows in SWAP, as the shaking lit chips of the chain joined by lines
// in CHAIN and of the group in GROUP; any press or board movement hides it.
#include <cmath>
#include <cctype>

#include "board/Chip.h"
#include "board/M3Game.h"
#include "board/M3Para.h"
#include "board/Tile.h"
#include "framework/Degrees.h"
#include "framework/gui/Dim.h"
#include "platform/App.h"
#include "platform/Graphics.h"
#include "play/Arrow.h"
#include "play/MainGame.h"

namespace {

float atan2D(float y, float x) { return std::atan2(y, x) * (180.0f / 3.14159265358979f); }

// A tile's centre, or false for a missing tile (a move that does not exist).
bool centreOf(const std::shared_ptr<TTile>& t, float& x, float& y) {
    if (!t || !t->dim) return false;
    x = t->dim->x;
    y = t->dim->y;
    return true;
}

}  // namespace

int TMainGame::showHint() {
    if (!m3Game || !m3Game->level) return 0;
    const int now = platform::millisecs();
    if (hintInfo && m3Game->matchType == 1) {
        hideHint();
        hintTime = now + CONST_HINT_WAIT_TIME;
        hintInfo = nullptr;
        return 0;
    }
    hintInfo = m3Game->_noMatchLeft();
    if (m3Game->matchType == 0) {
        if (!arrows.empty()) {
            arrows.forEach([](const TArrowPtr& a) { a->dA = 0; });
            hintTime = now + CONST_HINT_WAIT_TIME;
            hintInfo = nullptr;
            return 0;
        }
        showSwapArrows();
    }
    hintTime = now + 4000;
    return 0;
}

int TMainGame::showHint2() {
    if (!m3Game || !m3Game->level) return 0;
    hintInfo = m3Game->_noMatchLeft();
    if (m3Game->matchType == 0) {
        arrows.forEach([](const TArrowPtr& a) { a->dA = 0; });
        showSwapArrows();
        hintInfo = nullptr;
    }
    hintTime = platform::millisecs() + CONST_HINT_WAIT_TIME;
    return 0;
}

int TMainGame::showSwapArrows() {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A board without a move has no cells to point at: no arrows.
    if (!hintInfo || !centreOf(hintInfo->tile1, x1, y1) || !centreOf(hintInfo->tile2, x2, y2)) return 0;
    createHintArrows(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
    return 0;
}

int TMainGame::hideHint() {
    hintTime = platform::millisecs() + CONST_HINT_WAIT_TIME;
    hintInfo = nullptr;
    arrows.forEach([](const TArrowPtr& a) { a->dA = 0; });
    return 0;
}

int TMainGame::createArrow(int n, int x, int y, int rot) {
    auto a = std::make_shared<TArrow>();
    a->n = n;
    a->x = static_cast<float>(x);
    a->y = static_cast<float>(y);
    a->rot = static_cast<float>(rot);
    arrows.addLast(a);
    return 0;
}

int TMainGame::createHintArrows(int x1, int y1, int x2, int y2) {
    const float fx1 = static_cast<float>(x1), fy1 = static_cast<float>(y1);
    const float fx2 = static_cast<float>(x2), fy2 = static_cast<float>(y2);
    const float g1 = atan2D(fy2 - fy1, fx2 - fx1);
    const float g2 = atan2D(fy1 - fy2, fx1 - fx2);
    const float p1x = fx1 + 10 * cosD(g1 + 90), p1y = fy1 + 10 * sinD(g1 + 90);
    const float p2x = fx2 + 10 * cosD(g2 + 90), p2y = fy2 + 10 * sinD(g2 + 90);
    createArrow(1, static_cast<int>(p1x + 40 * cosD(g1)), static_cast<int>(p1y + 40 * sinD(g1)), static_cast<int>(g1 + 90));
    createArrow(0, static_cast<int>(p2x + 40 * cosD(g2)), static_cast<int>(p2y + 40 * sinD(g2)), static_cast<int>(g2 + 90));
    return 0;
}

int TMainGame::_updateArrows() {
    std::string s = state;
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool normal = s == "NORMAL";
    arrows.forEach([&](const TArrowPtr& a) {
        if (!normal) a->dA = 0;
        a->update();
        if (a->a == 0 && a->dA == 0) arrows.remove(a);
    });
    return 0;
}

int TMainGame::_drawArrows() {
    arrows.forEach([](const TArrowPtr& a) { a->draw(); });
    return 0;
}

int TMainGame::_drawHintInfo() {
    if (!hintInfo || !m3Game) return 0;
    const int mt = m3Game->matchType;
    if (mt != 1 && mt != 2) return 0;
    // The chips tremble faster the longer the move; a chain hint's trembling
    // dies down with its fade, a group hint keeps shaking at full strength.
    const auto chips = hintInfo->zaznaczone.toVector();
    const float speed = 0.1f * static_cast<float>(chips.size());
    const float k = mt == 1 ? hintInfo->a : 1.0f;
    TChip::_update_over_Group();
    for (const auto& c : chips) {
        if (!c) continue;
        c->_update_shaking(speed, k);
        if (!c->tile || !c->tile->dim) continue;
        c->drawLIghtnedGroup1(c->tile->dim->x, c->tile->dim->y, k);
        if (mt == 2) {
            c->tile->drawOnlyChain();
            c->tile->drawOnlyChest();
        }
    }
    if (mt == 1) _drawHintLines(chips, k);
    return 0;
}

// Joins the chain from its first chip to each following one in list order; a
// chip listed twice in a row gives a segment of no length, drawn in place.
int TMainGame::_drawHintLines(const std::vector<TChipPtr>& chips, float a) {
    if (chips.empty() || !chips.front() || !chips.front()->tile || !chips.front()->tile->dim) return 0;
    float px = static_cast<float>(static_cast<int>(chips.front()->tile->dim->x));
    float py = static_cast<float>(static_cast<int>(chips.front()->tile->dim->y));
    for (size_t i = 1; i < chips.size(); ++i) {
        const auto& c = chips[i];
        if (!c || !c->tile || !c->tile->dim) continue;
        const float x = c->tile->dim->x, y = c->tile->dim->y;
        platform::setColor(255, 255, 255);
        platform::setBlend(platform::Blend::Alpha);
        m3Game->drawMyLine(px, py, x, y, a);
        platform::setAlpha(1);
        platform::setBlend(platform::Blend::Alpha);
        px = static_cast<float>(static_cast<int>(x));
        py = static_cast<float>(static_cast<int>(y));
    }
    return 0;
}

int TMainGame::isMatch() {
    if (!m3Game || !m3Game->level) return 0;
    auto best = m3Game->_noMatchLeft_SWAP();
    return best && best->maxMatch >= 3 ? 1 : 0;
}

int TMainGame::isChainBroken() { return chainBroken; }

int TMainGame::_updateAwardsSmall() { return 0; }
