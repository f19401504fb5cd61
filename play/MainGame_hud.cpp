// The level screen's HUD animators, the match-type sign, the tool prompt, the
// match-type buttons and the drawing layers under the effects.
#include <cmath>

#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/gui/Gui.h"
#include "platform/App.h"
#include "play/MainGame.h"
#include "play/effects/Lightning.h"
#include "play/TypeButton.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"

namespace {

// Moves v toward target by up*delta when below and down*delta when above, clamped so it never
// passes target. For example, v 0.5, target 1, up 0.02 and delta 1 give 0.52.
float approach(float v, float target, float up, float down) {
    if (v < target) return std::min(target, v + up * delta);
    if (v > target) return std::max(target, v - down * delta);
    return v;
}

}  // namespace

int TMainGame::_updateOzn() {
    // Once the value reaches its goal, the goal flips between 0 and 1, so oznP swings back and
    // forth without end at 0.02 per delta unit.
    if (oznP == dOznP) dOznP = dOznP == 0 ? 1.0f : 0.0f;
    oznP = approach(oznP, dOznP, 0.02f, 0.02f);
    return 0;
}

int TMainGame::_updateHper() {
    // The HUD waits for the screen to have faded in.
    if (dAlpha == 0 || alpha == 1) hper = approach(hper, dhper, 0.02f, 0.02f);
    return 0;
}

// Resets blaskTime to 0 on each puzzle chip every 20 seconds. The first reset comes 12 seconds
// after _prepareSelf, which sets blaskPuzzliTime.
int TMainGame::_updatePuzzleBlask() {
    const int now = platform::millisecs();
    if (now <= blaskPuzzliTime) return 0;
    if (level)
        for (auto& row : level->tile)
            for (auto& cell : row)
                if (cell && cell->chip && cell->chip->cd && cell->chip->cd->puzzleChip != 0) cell->chip->blaskTime = 0;
    blaskPuzzliTime = now + 20000;
    return 0;
}

int TMainGame::_updateZnak() {
    // The sign appears once per level: after znakTime passes the goal becomes 1, and byloZnak
    // blocks a second trigger.
    if (byloZnak == 0 && platform::millisecs() > znakTime) {
        dZnakPer = 1;
        byloZnak = 1;
    }
    // Grows at 0.04 and shrinks at 0.08 per delta unit, so the sign hides twice as fast as it
    // appears.
    znakPer = approach(znakPer, dZnakPer, 0.04f, 0.08f);
    return 0;
}

// Colour, blend and rotation are set before the early return, so later draws find them set even
// when no sign is drawn.
int TMainGame::_drawTrybImg() {
    platform::setColor(255, 255, 255);
    platform::setBlend(3);
    platform::setRotation(1);
    if (znakPer == 0 || !m3Game) return 0;
    // sinD(90*znakPer) eases both alpha and scale from 0 to 1. At znakPer 0.5 both are sin 45°,
    // about 0.71.
    const float s = sinD(90.0f * znakPer);
    platform::setAlpha(s);
    platform::setScale(s, s);
    const int mt = m3Game->matchType;
    // Only match types 0 to 2 have a picture; any other value draws nothing.
    if (mt >= 0 && mt < 3) platform::drawImage(trybImg[mt], 512, 384);
    return 0;
}

int TMainGame::_drawAdditionalTip() {
    const std::string* text = nullptr;
    // tryb 4 shows the third text and tryb 3 the fourth; any other tryb draws no tip.
    switch (tryb) {
    case 1: text = &txtPicKTile1; break;
    case 2: text = &txtPickTile2; break;
    case 4: text = &txtPickTile3; break;
    case 3: text = &txtPickTile4; break;
    default: return 0;
    }
    platform::setColor(0, 0, 0);
    platform::setBlend(3);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(0.5f);
    platform::setFont(tipFont);
    // The band moves to the bottom (y 560) when the cursor is in the upper half and to the top (y
    // 50) otherwise, so it stays away from the pointer. Without a mouse it stays at the top.
    const bool bottom = mouse && mouse->y < 384;
    const float bandY = bottom ? 560.0f : 50.0f;
    const int cy = bottom ? 600 : 90;
    platform::drawRect(0, bandY, 1024, 80);
    platform::setAlpha(1);
    const int tx = 512 - platform::textWidth(*text) / 2;
    const int ty = cy - platform::textHeight(*text) / 2;
    // Four black copies, each one pixel off diagonally, form an outline before the white text is
    // drawn over them.
    static const int off[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& o : off) platform::drawText(*text, static_cast<float>(tx + o[0]), static_cast<float>(ty + o[1]));
    platform::setColor(255, 255, 255);
    platform::drawText(*text, static_cast<float>(tx), static_cast<float>(ty));
    return 0;
}

// The profile's match type decides which button takes the middle spot (pos2) and becomes active.
// An unknown name creates no buttons and leaves the board's match type unchanged.
int TMainGame::_prepareTypeButtons() {
    if (!profileManager || !profileManager->profile) return 0;
    const std::string& mt = profileManager->profile->matchType;
    int spot1 = 0, active = 0, spot3 = 0;
    if (mt == "SWAP") {
        spot1 = 1, active = 0, spot3 = 2;
    } else if (mt == "CHAIN") {
        spot1 = 0, active = 1, spot3 = 2;
    } else if (mt == "GROUP") {
        spot1 = 1, active = 2, spot3 = 0;
    } else {
        return 0;
    }
    // Each button's index in typeButton equals its type, so the array holds one button per type
    // whatever the layout.
    typeButton[active] = CreateTypeButton(active, pos2X, pos2Y);
    typeButton[spot1] = CreateTypeButton(spot1, pos1X, pos1Y);
    typeButton[spot3] = CreateTypeButton(spot3, pos3X, pos3Y);
    if (m3Game) m3Game->matchType = active;
    return 0;
}

int TMainGame::_drawBack() {
    if (m3Game && m3Game->level) m3Game->drawBack();
    return 0;
}

int TMainGame::_drawGame() {
    // Marks the tile under the cursor before the board draws, so that tile is drawn highlighted.
    if (m3Game && m3Game->overTile) m3Game->overTile->oznaczony = 1;
    if (m3Game && m3Game->level) m3Game->draw();
    _drawFlyingChips();
    // The lightning is dropped once its draw returns non-zero.
    if (lightning && lightning->draw() != 0) lightning = nullptr;
    if (hintInfo) _drawHintInfo();
    return 0;
}
