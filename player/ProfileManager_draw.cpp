// The profile window's drawing: the menu behind a veil, the panel and title,
// and the rows in six looks.
#include "player/ProfileManager.h"

#include "framework/data/TextDraw.h"
#include "platform/Graphics.h"
#include "player/MainMenu.h"

namespace {

// Draws the profile's name centred on x 512 at row top y, with a black outline around the given
// fill colour, and returns what drawOutLinedText returns.
int drawName(const TProfilePtr& p, int y, int r, int g, int b) {
    const TextRGB black{0, 0, 0};
    const TextRGB colour{r, g, b};
    return drawOutLinedText(p->name, 512, y, &black, &colour, "CENTER");
}

}  // namespace

// The main menu is drawn first, so the veil from _drawFade and then the panel and title plate lie
// over it.
int TProfileManager::_drawBack() {
    if (mainMenu) mainMenu->draw();
    _drawFade();
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    platform::drawImage(img, 290, 140);
    platform::drawImage(titleImg, 310, 85);
    platform::setFont(titleFont);
    // The title is centred on 512 from half its width: a 200-pixel title starts at x 412, and its
    // black shadow at 414, two pixels lower and at half alpha.
    const int half = platform::textWidth(txtTitle) / 2;
    platform::setColor(0, 0, 0);
    platform::setAlpha(alpha * 0.5f);
    platform::drawText(txtTitle, static_cast<float>(512 - half + 2), 100);
    platform::setColor(247, 222, 113);
    platform::setAlpha(alpha);
    platform::drawText(txtTitle, static_cast<float>(512 - half), 98);
    // Colour goes back to white, so the rows and the GUI drawn after this are not tinted gold.
    platform::setColor(255, 255, 255);
    return 0;
}

// The six looks: the picked entry outranks hover, and each look turns a shade of green when that
// entry is also the selected one. The x argument is ignored, since every name is centred on 512.
int TProfileManager::_drawProfile_PICKED_AND_CLICKED(const TProfilePtr& p, int, int y) { return drawName(p, y, 0, 200, 0); }
int TProfileManager::_drawProfile_PICKED(const TProfilePtr& p, int, int y) { return drawName(p, y, 255, 255, 0); }
int TProfileManager::_drawProfile_OVER_AND_CLICKED(const TProfilePtr& p, int, int y) { return drawName(p, y, 0, 255, 0); }
int TProfileManager::_drawProfile_OVER(const TProfilePtr& p, int, int y) { return drawName(p, y, 255, 255, 255); }
int TProfileManager::_drawProfile_CLICKED(const TProfilePtr& p, int, int y) { return drawName(p, y, 0, 220, 0); }
int TProfileManager::_drawProfile(const TProfilePtr& p, int, int y) { return drawName(p, y, 247, 222, 113); }

// Rows are taken from shownEntry until the first empty one. Row y comes from rowY, so row 0 is at
// 191 and row 3 at 287.
int TProfileManager::_drawProfiles() {
    platform::setScale(1, 1);
    platform::setAlpha(alpha);
    platform::setFont(ProfileFont);
    for (int row = 0; row < kRows; ++row) {
        TProfilePtr p = shownEntry(row);
        if (!p) break;
        const int y = rowY(startN + row, startN);
        if (p == over) {
            platform::setColor(255, 255, 255);
            platform::setAlpha(alpha * 0.25f);
            // The hovered row gets a quarter-alpha white bar 315 wide, starting 3 pixels below the
            // row top.
            platform::drawRect(357, static_cast<float>(y + 3), 315, 32);
            platform::setAlpha(alpha);
        }
        const bool picked = p == _profile, selected = p == clicked, hovered = p == over;
        if (picked)
            selected ? _drawProfile_PICKED_AND_CLICKED(p, 512, y) : _drawProfile_PICKED(p, 512, y);
        else if (hovered)
            selected ? _drawProfile_OVER_AND_CLICKED(p, 512, y) : _drawProfile_OVER(p, 512, y);
        else
            selected ? _drawProfile_CLICKED(p, 512, y) : _drawProfile(p, 512, y);
    }
    platform::setColor(255, 255, 255);
    return 0;
}

// The pointer is drawn last, so it stays above the rows and buttons.
int TProfileManager::draw() {
    _drawBack();
    _drawGui();
    _drawProfiles();
    _drawMouse();
    return 0;
}
