// The targeting of an armed tool: the tool's cursor, two sparkling trails
// circling its icon in the bar, the marks or previews of what it would hit,
// and the cell under the pointer handed to the tool's action every frame (the
// action itself waits for the click).
#include <string>

#include "board/Chip.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "play/MainGame.h"
#include "play/effects/ParticleFactories.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

namespace {

// Hero set index from the profile's hero through heroSet; 0 without a profile.
int activeHero() {
    return profileManager && profileManager->profile ? heroSet(profileManager->profile->hero) : 0;
}

void setCursor(const std::string& id) {
    if (mouse) mouse->setCursor(id);
}

// A cell counts as playable when it exists and has td with a non-zero id.
bool playable(const std::shared_ptr<TTile>& t) { return t && t->td && t->td->id != 0; }

// Three sparks around each listed chip's cell; the end's offsets are drawn
// first (y, then x), then the start's.
template <class Make>
void bubble(const platform::TList<TChip>& chips, Make make) {
    for (const auto& chip : chips.toVector()) {
        if (!chip || !chip->tile || !chip->tile->dim) continue;
        // The cell centre is cut to whole pixels; each spark runs from one random point within ±20
        // px of it to another.
        const int cx = truncToInt(chip->tile->dim->x), cy = truncToInt(chip->tile->dim->y);
        for (int k = 0; k < 3; ++k) {
            const int ey = platform::Rand(-20, 20);
            const int ex = platform::Rand(-20, 20);
            const int sy = platform::Rand(-20, 20);
            const int sx = platform::Rand(-20, 20);
            make(cx + sx, cy + sy, cx + ex, cy + ey, 0);
        }
    }
}

}  // namespace

int TMainGame::_updateTryb() {
    // Marks from the previous frame are cleared before the armed tool marks anew.
    _updateTileOverClear();
    const std::string hero = std::to_string(activeHero());
    switch (tryb) {
    case 0:
        // With no tool armed, the trail memory is reset so the next arming starts without a streak
        // from the old spot.
        lastX1 = lastY1 = lastX2 = lastY2 = 0;
        setCursor("paw");
        return 0;
    case 1: {
        setCursor("cur-0-" + hero);
        // Each tool's trails circle its own icon in the bar at y 670: x 180, 298, 770 and 652.
        _updateBonusParticles(180, 670);
        if (!m3Game) return 0;
        // The hover cell becomes any cell with chips, and the cell from
        // _updateTileOver_BEZWZGLEDNIE2 goes to useHammerOnTile when it holds a chip.
        m3Game->overTile = m3Game->overTileAnyWithChips;
        _updateTileOver(m3Game->overTile);
        std::shared_ptr<TTile> t = m3Game->_updateTileOver_BEZWZGLEDNIE2();
        if (t && t->chip) useHammerOnTile(t);
        return 0;
    }
    case 3: {
        setCursor("cur-1-" + hero);
        if (!m3Game) return 0;
        m3Game->overTile = m3Game->overTileAnyWithChips;
        _updateBonusParticles(298, 670);
        std::shared_ptr<TTile> t = m3Game->overTileAnyWithChips;
        _updateTileOverCrossfire(t);
        if (t) useCrossFireOnTile(t);
        return 0;
    }
    case 2: {
        // The girl's and the boy's images of these two tools are swapped.
        setCursor(hero == "0" ? "cur-3-0" : "cur-2-1");
        // Emptied every frame; _updateTileVanish fills it again at most every 20 ms.
        vanishList = platform::TList<TChip>();
        _updateBonusParticles(770, 670);
        if (!m3Game) return 0;
        std::shared_ptr<TTile> t = m3Game->overTile;
        _updateTileVanish(t);
        if (t && t->chip) useVanishOnTile(t);
        return 0;
    }
    case 4: {
        setCursor(hero == "0" ? "cur-2-0" : "cur-3-1");
        _updateBonusParticles(652, 670);
        if (!m3Game) return 0;
        std::shared_ptr<TTile> t = m3Game->overTile;
        _updateTileZamien(t);
        if (t && t->chip) useZamienOnTile(t);
        return 0;
    }
    default: setCursor("paw"); return 0;
    }
}

// Clears oznaczony on every cell within rows × cols that getTile returns.
int TMainGame::_updateTileOverClear() {
    if (!level) return 0;
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c)
            if (auto t = level->getTile(r, c)) t->oznaczony = 0;
    return 0;
}

int TMainGame::_updateTileOver(const std::shared_ptr<TTile>& t) {
    if (!playable(t)) return 0;
    // In match type 0, a cell with a non-zero chain is not marked.
    if (m3Game && m3Game->matchType == 0 && t->chain != 0) return 0;
    t->oznaczony = 1;
    return 0;
}

int TMainGame::_updateTileOverCrossfire(const std::shared_ptr<TTile>& t) {
    if (!playable(t)) return 0;
    // Marks every cell that createTilesListForCrossFireX lists for the cell's row and column.
    for (const auto& u : createTilesListForCrossFireX(t->r, t->c).toVector()) _updateTileOver(u);
    return 0;
}

int TMainGame::_updateTileVanish(const std::shared_ptr<TTile>& t) {
    if (!playable(t) || !t->chip || !t->chip->cd) return 0;
    // Only plain chips are previewed: no puzzle chip and a kind of 100 or below.
    if (t->chip->cd->puzzleChip != 0 || t->chip->kindId() > 100) return 0;
    const int now = platform::millisecs();
    if (now <= vanishPartTime || !m3Game) return 0;
    // Every 20 ms, each chip of the hovered kind gets three water-fire sparks.
    vanishPartTime = now + 20;
    vanishList = m3Game->getAllChipsLikeThisById(t->chip->kindId());
    bubble(vanishList, [](int x1, int y1, int x2, int y2, int d) { createChipWaterFireParticle(x1, y1, x2, y2, d); });
    return 0;
}

int TMainGame::_updateTileZamien(const std::shared_ptr<TTile>& t) {
    // Unlike case 2, case 4 keeps its selection across frames, so the same 30 random chips spark
    // until the list is redrawn.
    if (!playable(t) || !t->chip || t->chip->kindId() > 100 || !m3Game) return 0;
    const TChipDataPtr kind = t->chip->cd;
    // A selection holding the hovered kind would change chips into their own
    // kind: it is drawn anew.
    if (vanishList.empty() || vanishListNotGood(vanishList, kind))
        vanishList = m3Game->getRandomChipsWithout(30, kind);
    const int now = platform::millisecs();
    if (now <= vanishPartTime) return 0;
    vanishPartTime = now + 20;
    bubble(vanishList, [](int x1, int y1, int x2, int y2, int d) { createChipFireParticle(x1, y1, x2, y2, d); });
    return 0;
}

int TMainGame::vanishListNotGood(const platform::TList<TChip>& list, const TChipDataPtr& kind) {
    // Returns 1 when any listed chip has the kind's id; a null kind is matched as id 0.
    const int id = kind ? kind->id : 0;
    for (const auto& chip : list.toVector())
        if (chip && chip->kindId() == id) return 1;
    return 0;
}

int TMainGame::_updateBonusParticles(int x, int y) {
    // bonusRotP moves toward dBonusRotP by 0.02 per delta unit and flips the target on arrival, so
    // the circling radius breathes between 25 and 57 px.
    if (bonusRotP < dBonusRotP) {
        bonusRotP += 0.02f * delta;
        if (bonusRotP > dBonusRotP) bonusRotP = dBonusRotP;
    } else if (bonusRotP > dBonusRotP) {
        bonusRotP -= 0.02f * delta;
        if (bonusRotP < dBonusRotP) bonusRotP = dBonusRotP;
    } else {
        dBonusRotP = dBonusRotP == 0 ? 1.0f : 0.0f;
    }
    bonusRot += 5 * delta;
    bonusOdl = 25 + 32 * bonusRotP;
    const int w = platform::imageWidth(powerUpImg[activeHero()][0][0]);
    const float cx = static_cast<float>(x + w / 2), cy = static_cast<float>(y + w / 2);
    // The two points turn in opposite directions around the icon centre. Example: rotation 90°,
    // radius 25 and centre (200, 690) put point 1 at (200, 715) and point 2 at (200, 665).
    bonusX1 = cx + bonusOdl * cosD(bonusRot);
    bonusY1 = cy + bonusOdl * sinD(bonusRot);
    bonusX2 = cx + bonusOdl * cosD(-bonusRot);
    bonusY2 = cy + bonusOdl * sinD(-bonusRot);
    // A zero last point means there is no earlier position, so the first frame draws no streak
    // from the origin.
    if (lastX1 == 0 || lastY1 == 0) {
        lastX1 = bonusX1;
        lastY1 = bonusY1;
    }
    if (lastX2 == 0 || lastY2 == 0) {
        lastX2 = bonusX2;
        lastY2 = bonusY2;
    }
    if (bonusRot > 360) bonusRot -= 360;
    const int now = platform::millisecs();
    if (now <= partTime) return 0;
    // Every 25 ms, each trail gets five particles, each covering one fifth of the segment from the
    // current point to the last one.
    partTime = now + 25;
    struct Trail {
        float hx, hy, lx, ly;
        int r, g, b;
    };
    const Trail trails[2] = {{bonusX1, bonusY1, lastX1, lastY1, 0, 255, 255},
                             {bonusX2, bonusY2, lastX2, lastY2, 255, 0, 255}};
    for (const Trail& tr : trails)
        for (int i = 1; i <= 5; ++i) {
            const float fa = static_cast<float>(i - 1) / 5.0f, fb = static_cast<float>(i) / 5.0f;
            const float ax = tr.hx + (tr.lx - tr.hx) * fa, ay = tr.hy + (tr.ly - tr.hy) * fa;
            const float bx = tr.hx + (tr.lx - tr.hx) * fb, by = tr.hy + (tr.ly - tr.hy) * fb;
            createParticle(0, ax, ay, bx, by, bx, ay, createRGB(tr.r, tr.g, tr.b), 1, 0, 0.5f, 0.5f, 0, 360, 4, 0, 500,
                           nullptr);
        }
    lastX1 = bonusX1;
    lastY1 = bonusY1;
    lastX2 = bonusX2;
    lastY2 = bonusY2;
    return 0;
}
