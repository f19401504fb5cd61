// The main menu's scene: set-up, the draw pass and the animation steps.
#include <cmath>

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/SystemSteps.h"
#include "framework/data/Fonts.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "framework/gui/RGB.h"
#include "play/effects/ParticleFactories.h"
#include "platform/App.h"
#include "play/effects/Emitter.h"
#include "platform/Random.h"
#include "player/Lisc.h"
#include "player/MainMenu.h"
#include "player/ProfileManager.h"

namespace {

double sinDeg(double deg) {
    // sin(90) must be exactly 1: the show's end states compare against it.
    if (deg == 90.0) return 1.0;
    // Degrees to radians.
    return std::sin(deg * M_PI / 180.0);
}

TProfilePtr activeProfile() {
    return profileManager ? profileManager->profile : nullptr;
}

// Restores plain drawing (white, alpha blend, no rotation, scale 1) at the given alpha.
void reset(float alpha) {
    platform::setColor(255, 255, 255);
    platform::setAlpha(alpha);
    platform::setBlend(platform::Blend::Alpha);
    platform::setRotation(0);
    platform::setScale(1, 1);
}

}  // namespace

// With v 0.99, d 1, k 0.025 and dt 1, v is clamped to 1 and d flips to 0; the next steps go down.
// After the first branch v is no more than d, so the second cannot undo it.
void pulseStep(float& v, float& d, float k, float dt) {
    if (v < d) {
        v += k * dt;
        if (v > d) v = d;
    }
    if (v > d) {
        v -= k * dt;
        if (v < d) v = d;
    }
    if (v == d) d = d == 0 ? 1.0f : 0.0f;
}

int TMainMenu::setup() {
    auto table = loadTxtFile(bdir + "txt/mainMenu.txt");
    txtAreYouSure = readTxtData(table, 4);
    txtPlayers = readTxtData(table, 5);
    txtAwards = readTxtData(table, 6);
    txtSettings = readTxtData(table, 7);
    txtPlay = readTxtData(table, 8);
    txtProfile1 = readTxtData(table, 1);
    txtProfile2 = readTxtData(table, 2);

    const std::string dir = bdir + "gfx/gui/mainMenu/";
    back[0] = platform::loadImage(dir + "back.jpg");
    back[1] = platform::loadImage(dir + "back2.jpg");
    Gui = loadGui(dir + "mainMenu.gui");
    greenLight = platform::loadImage(dir + "light.png");
    panelik = platform::loadImage(dir + "pasek.png");
    // Title and ribbon are looked up in a folder per language.
    title = platform::loadImage(dir + lang + "/title.png");
    water = platform::loadImage(dir + "woda.png");
    leaves = platform::loadImage(dir + "leaves.png");
    przykrywka = platform::loadImage(dir + "przykrywka.png");
    galaz = platform::loadImage(dir + "galaz.png");
    galaz2 = platform::loadImage(dir + "galazLeft.png");
    ribon = platform::loadImage(dir + lang + "/ribon.png");
    pin = platform::loadImage(dir + "pin.png");

    const std::string zavur = bdir + "gfx/fonts/zavur.ttf";
    font1 = FMLoadImageFont(zavur, 36);
    font2 = FMLoadImageFont(zavur, 54);
    font3 = FMLoadImageFont(zavur, 32);
    font4 = FMLoadImageFont(zavur, 24);
    // Centre handles let these three be placed by their middles.
    platform::midHandle(ribon);
    platform::midHandle(title);
    platform::midHandle(water);
    // Loads the feather images.
    TLisc::setup();
    for (int i = 0; i < 3; ++i) okna[i] = platform::loadImage(dir + "okno" + std::to_string(i + 1) + ".png");
    // Random start values and directions put the three windows and the green light out of step.
    for (int i = 0; i < 4; ++i) {
        dOknoA[i] = static_cast<float>(platform::Rand(0, 1));
        oknoA[i] = platform::Rnd(0, 1);
    }
    return 0;
}

// The smoke comes before the cover image, which hides its foot; the general particles come after
// the GUI; the fade is drawn last, over everything.
int TMainMenu::draw() {
    _drawBack();
    _drawWater();
    _drawOkna();
    _drawParticles(smokeParts);
    _drawTitles();
    _drawPrzykrywka();
    _drawLogo();
    _drawGui();
    _drawParticles();
    _drawFeathers();
    _drawHero();
    _drawProfile();
    _drawFade();
    return 0;
}

int TMainMenu::_drawBack() {
    reset(1);
    TProfilePtr p = activeProfile();
    const int h = p ? p->GetHouseImageNumber() : 0;
    // Any house number other than 1 gives the first picture.
    platform::drawImage(back[h == 1 ? 1 : 0], 0, 0);
    return 0;
}

int TMainMenu::_drawWater() {
    // The water's pulse advances inside the draw pass. At k 0.01 a full swing takes 100 units of
    // delta, and alpha moves between 0.2 and 0.5.
    pulseStep(waterA, dWaterA, 0.01f, delta);
    reset(0.2f + 0.3f * waterA);
    platform::setBlend(platform::Blend::Light);
    platform::drawImage(water, 140, 608);
    platform::setBlend(platform::Blend::Alpha);
    return 0;
}

int TMainMenu::_drawOkna() {
    reset(1);
    for (int i = 0; i < 4; ++i) {
        // All four pulses advance here, including the green light at index 3, which
        // _drawPrzykrywka draws.
        pulseStep(oknoA[i], dOknoA[i], 0.025f, delta);
        if (i >= 3) continue;
        platform::setBlend(platform::Blend::Alpha);
        // Windows are scaled by beginPer, so they brighten along with the opening show.
        platform::setAlpha(0.65f * beginPer);
        platform::drawImage(okna[i], static_cast<float>(oknoX[i]), static_cast<float>(oknoY[i]));
        platform::setBlend(platform::Blend::Light);
        platform::setAlpha(0.25f * oknoA[i] * beginPer);
        platform::drawImage(okna[i], static_cast<float>(oknoX[i]), static_cast<float>(oknoY[i]));
    }
    platform::setAlpha(1);
    platform::setBlend(platform::Blend::Alpha);
    return 0;
}

int TMainMenu::_drawPrzykrywka() {
    reset(1);
    platform::drawImage(przykrywka, 621, 154);
    // The branch is aligned to the right edge of a 1024 px screen.
    if (galaz) platform::drawImage(galaz, static_cast<float>(1024 - galaz->width()), 0);
    platform::setAlpha(0.25f);
    // A steady quarter-alpha light, with an additive pulse over it.
    platform::drawImage(greenLight, 586, 398);
    platform::setBlend(platform::Blend::Light);
    platform::setAlpha(0.75f * oknoA[3]);
    platform::drawImage(greenLight, 586, 398);
    platform::setBlend(platform::Blend::Alpha);
    platform::setAlpha(1);
    return 0;
}

int TMainMenu::_drawLogo() {
    // The title has a centre handle, so drawing it at half its size plus 10 puts its top-left
    // corner at (10, 10).
    const int tx = (title ? title->width() / 2 : 0) + 10;
    const int ty = (title ? title->height() / 2 : 0) + 10;
    const int pinY = (panelik ? panelik->height() : 0) + 133;
    platform::setScale(1, 1);
    platform::drawImage(galaz2, 0, 0);
    float guiAlpha = 1;
    // For the first 75% of the show, s eases from 0 to 1. The title follows a quadratic curve from
    // the screen centre (512, 384), pulled toward (1024, 0), to its resting place. It spins
    // through 720 degrees, and its scale dips to 0.5 at s 0.5 before returning to 1. At beginPer
    // 0.375, s is about 0.707.
    if (showMeTheBegining == 1 && beginPer < 0.75f) {
        const float s = static_cast<float>(sinDeg(90.0 * beginPer / 0.75));
        const float X = (1 - s) * (1 - s) * 512 + 2 * s * (1 - s) * 1024 + s * s * tx;
        const float Y = (1 - s) * (1 - s) * 384 + s * s * ty;
        platform::setRotation(static_cast<float>(720 * sinDeg(90.0 * s)));
        const float sc = static_cast<float>(1 - 0.5 * sinDeg(180.0 * s));
        platform::setScale(sc, sc);
        platform::drawImage(title, X, Y);
        platform::setRotation(0);
        platform::setScale(1, 1);
        // The ribbon starts at y 460 and falls 1400 px off the screen as s grows.
        platform::drawImage(ribon, 512, 460 + 1400 * s);
        if (Gui) Gui->setGuiAlpha(0);
        guiAlpha = 0;
    } else if (showMeTheBegining == 1) {
        // For the last 25%, a eases from 0 to 1. The GUI, panel and pin fade in, and the ribbon
        // slides from ty - 100 to ty + 76, its resting place below.
        const float a = static_cast<float>(sinDeg(90.0 * (beginPer - 0.75f) / 0.25));
        if (Gui) Gui->setGuiAlpha(a);
        platform::setAlpha(a);
        platform::drawImage(panelik, 50, 63);
        platform::drawImage(pin, 68, static_cast<float>(pinY));
        platform::setAlpha(1);
        platform::drawImage(title, static_cast<float>(tx), static_cast<float>(ty));
        platform::setRotation(0);
        platform::setScale(1, 1);
        platform::drawImage(ribon, static_cast<float>(tx), ty - 100 + 176 * a);
        guiAlpha = a;
    } else {
        platform::drawImage(panelik, 50, 63);
        platform::drawImage(pin, 68, static_cast<float>(pinY));
        platform::drawImage(title, static_cast<float>(tx), static_cast<float>(ty));
        platform::drawImage(ribon, static_cast<float>(tx), static_cast<float>(ty + 76));
    }
    // The current alpha is left at guiAlpha for what is drawn next.
    platform::setAlpha(guiAlpha);
    return 0;
}

int TMainMenu::_drawTitleText(const std::string& text, int x, int y, float body, float glow) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    platform::setColor(0, 0, 0);
    platform::setAlpha(glow);
    // A black outline at four diagonal offsets, at the glow's alpha.
    platform::drawText(text, fx - 1, fy - 1);
    platform::drawText(text, fx + 1, fy - 1);
    platform::drawText(text, fx - 1, fy + 1);
    platform::drawText(text, fx + 1, fy + 1);
    platform::setAlpha(body);
    platform::drawText(text, fx, fy);
    // A cyan copy over the black body, its strength growing with the glow.
    platform::setColor(0, 255, 255);
    platform::setAlpha(glow);
    platform::drawText(text, fx, fy);
    return 0;
}

int TMainMenu::_drawTitles() {
    float t = 1;
    // t is 0 during the first part of the show, eases to 1 in its last quarter, and is 1
    // otherwise.
    if (showMeTheBegining == 1) t = beginPer < 0.75f ? 0.0f : static_cast<float>(sinDeg(90.0 * (beginPer - 0.75f) / 0.25));
    if (t == 1) {
        // The glow grows only after the show, at 0.02 per unit of delta, so it takes 50 units to
        // reach 1.
        addA += 0.02f * delta;
        if (addA > 1) addA = 1;
    }
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    // The hover state is the menu's last own frame: while a window runs over
    // the menu it would show a caption under a pointer that is elsewhere.
    if (!Gui || ownStep != systemStepCount) return 0;
    // Captions start 70 px to the left and slide into place as t reaches 1.
    const int slide = static_cast<int>(70 * (1 - sinDeg(90.0 * t)));
    platform::setFont(font1);
    const struct { const char* id; const std::string* text; int y; } rows[] = {
        {"MANAGER", &txtPlayers, 176}, {"AWARDS", &txtAwards, 288}, {"OPTIONS", &txtSettings, 398}};
    for (const auto& row : rows)
        if (Gui->overObject(row.id)) _drawTitleText(*row.text, 140 - slide, row.y, t, addA);
    platform::setFont(font2);
    if (Gui->overObject("PLAY")) _drawTitleText(txtPlay, 160 - slide, 499, t, addA);
    return 0;
}

int TMainMenu::_drawFeathers() {
    reset(1);
    TLisc::updateAll();
    TLisc::drawAll();
    return 0;
}

int TMainMenu::_drawHero() {
    if (!heroImg) return 0;
    platform::setAlpha(heroA);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setBlend(platform::Blend::Alpha);
    // Drawn at its handle; _updateHero builds the hit area from that same handle.
    platform::drawImage(heroImg, 880, 740);
    platform::setAlpha(1);
    return 0;
}

int TMainMenu::_drawProfile() {
    if (!activeProfile()) return 0;
    platform::setFont(font4);
    platform::setRotation(0);
    platform::setScale(1, 1);
    // Centred on x 880, shifted by the figure's offset hAdX.
    const float x = static_cast<float>(880 - platform::textWidth(txtProfileText) / 2 + hAdX);
    const float y = 712;
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.5f * alpha);
    platform::drawText(txtProfileText, x + 2, y + 2);
    platform::setAlpha(alpha);
    platform::drawText(txtProfileText, x - 1, y - 1);
    platform::drawText(txtProfileText, x - 1, y + 1);
    platform::drawText(txtProfileText, x + 1, y - 1);
    platform::drawText(txtProfileText, x + 1, y + 1);
    // The line turns cyan while the figure or the line is hovered.
    if (overHero == 1) platform::setColor(0, 255, 255);
    else platform::setColor(255, 255, 255);
    platform::drawText(txtProfileText, x, y);
    return 0;
}

int TMainMenu::_updateHero() {
    platform::setFont(font4);
    platform::setRotation(0);
    platform::setScale(1, 1);
    // Uses the same font and formula as _drawProfile, so the hit area matches the drawn text.
    const int x = 880 - platform::textWidth(txtProfileText) / 2 + hAdX;
    overHero = 0;
    if (mouse) {
        if (heroImg &&
            mouse->inRect(880 - static_cast<int>(heroImg->handleX), 740 - static_cast<int>(heroImg->handleY),
                          heroImg->width(), heroImg->height()))
            overHero = 1;
        if (activeProfile() &&
            mouse->inRect(x, 712, platform::textWidth(txtProfileText), platform::textHeight(txtProfileText)))
            overHero = 1;
        // A press opens the profile manager straight from update.
        if (overHero == 1 && mouse->leftPressed) goProfileManager();
    }
    if (heroImg) {
        // The figure fades in over 50 units of delta and stays at 1.
        heroA += 0.02f * delta;
        if (heroA > 1) heroA = 1;
    }
    return 0;
}

int TMainMenu::_updateBegining() {
    if (showMeTheBegining != 1) return 0;
    if (beginPer < 1) {
        // The show lasts 200 units of delta; the clamp lets beginPer reach exactly 1, which ends
        // it.
        beginPer += 0.005f * delta;
        if (beginPer > 1) beginPer = 1;
    }
    if (beginPer == 1) showMeTheBegining = 0;
    return 0;
}

int TMainMenu::_updateFromOtherScreen() {
    _updateEmitters();
    _updateEnviroment();
    _updateParticles();
    _updateParticles(smokeParts);
    return 0;
}

int TMainMenu::_updateEnviroment() {
    const int now = platform::millisecs();
    if (now > waterTime) {
        waterTime = now + 100;
        // One water drop every 100 ms, at x 72 to 188 and y 584 to 640.
        const int y = 583 + platform::Rand(1, 57);
        createWaterParticle(static_cast<float>(71 + platform::Rand(1, 117)), static_cast<float>(y));
    }
    if (now > titleTime) {
        titleTime = now + 500;
        // In the frame the 500 ms timer fires during the show, the rest is skipped, so that frame
        // adds no sparkles or smoke.
        if (showMeTheBegining == 1) return 0;
    }
    if (now > kociolTime) {
        kociolTime = now + 50;
        // Every 50 ms, two sparkles at random points of an ellipse with radii up to 26 and 12
        // around (622, 492), added to particlesList.
        for (int k = 0; k < 2; ++k) {
            const int angle = platform::Rand(0, 360);
            const int rx = platform::Rand(0, 26);
            const int ry = platform::Rand(0, 12);
            const int px = static_cast<int>(622 + std::cos(angle * M_PI / 180.0) * rx);
            const int py = static_cast<int>(492 + std::sin(angle * M_PI / 180.0) * ry);
            const int delay = platform::Rand(0, 25);
            createParticle(3, px, py, px, py - 100, px, py, createRGB(85, 228, 140), 1, 0, 0.5f, 0.5f, 0, 360,
                           static_cast<int>(platform::Blend::Light), delay, 2500, particlesList);
        }
    }
    if (now > dymTime) {
        dymTime = now + 300;
        // Every 300 ms, a grey smoke puff from (693, 174) into smokeParts, using picture 12 or 13,
        // turning one way or the other at random.
        const int grey = platform::Rand(200, 255);
        const int turn = platform::Rand(0, 1);
        const int endX = 693 + platform::Rand(70, 84);
        const int image = platform::Rand(12, 13);
        createParticle(image, 693, 174, endX, -100, 700, 0, createRGB(grey, grey, grey), 0.25f, 0.5f, 1, 1.5f,
                       turn ? 0.0f : 360.0f, turn ? 360.0f : 0.0f, static_cast<int>(platform::Blend::Alpha), 0, 8000,
                       smokeParts);
    }
    return 0;
}
