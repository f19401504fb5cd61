/*
 * Builds the credits list from the text table, scrolls it upward each frame and runs the screen's
 * own loop until it has faded out. setup loads the picture, three sizes of one font and the lines.
 * prepare resets alpha, the fade target and the scroll position before each run. mainLoop then
 * updates, draws and flips each frame, and a click or key sets the fade target to 0. Each line
 * carries its own font and draws centred on x 512.
 */
#include "player/Credits.h"

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/Options.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/TxtFile.h"
#include "platform/Input.h"
#include "platform/Numbers.h"

TCredits* credits = nullptr;

namespace {

// The text without its first byte (an ASCII marker) and its last character.
std::string withoutMarks(const std::string& line) {
    std::string inner = line.substr(1);
    // A lone marker such as "#" gives empty text. It is still kept, because only an empty input
    // line yields null.
    if (inner.empty()) return inner;
    size_t end = inner.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(inner[end]) & 0xC0) == 0x80) --end;
    return inner.substr(0, end);
}

}  // namespace

TCreditDataPtr creditLine(const std::string& line, const platform::FontPtr& font1, const platform::FontPtr& font2,
                          const platform::FontPtr& font3) {
    // setupWith skips null entries, so empty lines leave no gap.
    if (line.empty()) return nullptr;
    auto data = std::make_shared<TCreditData>();
    if (line[0] == '#') {
        data->font = font2;
        data->txt = withoutMarks(line);
    } else if (line[0] == '$') {
        data->font = font3;
        data->txt = withoutMarks(line);
    } else {
        data->font = font1;
        data->txt = line;
    }
    return data;
}

int TCreditData::draw(int y, float alpha) {
    platform::setAlpha(alpha);
    platform::setColor(0, 0, 0);
    platform::setFont(font);
    // The font is set before textWidth, so each line is measured in its own font.
    platform::drawText(txt, static_cast<float>(512 - platform::textWidth(txt) / 2), static_cast<float>(y));
    return 0;
}

int TCredits::setupWith(const std::string& fontPath, int size1, int size2, int size3) {
    img = platform::loadImage(bdir + "gfx/gui/credits/back.jpg");
    font1 = FMLoadImageFont(bdir + fontPath, size1);
    font2 = FMLoadImageFont(bdir + fontPath, size2);
    font3 = FMLoadImageFont(bdir + fontPath, size3);
    auto table = loadTxtFile(bdir + "txt/credits.txt");
    lista.clear();
    // The table's lines are numbered from 1.
    for (int i = 1; i <= table->lines(); ++i)
        if (auto line = creditLine(readTxtData(table, i), font1, font2, font3)) lista.push_back(line);
    return 0;
}

int TCredits::setup() { return setupWith("gfx/fonts/Zavur.ttf", 24, 34, 42); }

int TCredits::prepare() {
    alpha = 0;
    dAlpha = 1;
    y = 768;
    return 0;
}

int TCredits::_updateMove() {
    // y is a float, so fractional steps from delta accumulate instead of being lost.
    y -= 1 * delta;
    return 0;
}

int TCredits::update() {
    _updateSystem(0);
    _updateFade();
    _updateAlpha();
    _updateMove();
    return 0;
}

int TCredits::_drawBack() {
    if (options) options->draw();
    platform::setColor(255, 255, 255);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(alpha);
    platform::drawImage(img, 0, 0);
    return 0;
}

int TCredits::_drawCredits() {
    float p = y;
    for (const auto& line : lista) {
        line->draw(truncToInt(p), alpha);
        // textHeight is asked after the line's draw has set its font, so each gap is the height of
        // the line just drawn plus 2.
        p += static_cast<float>(platform::textHeight() + 2);
    }
    // Once the bottom of the last line has passed above 0, the list restarts from 800.
    if (p < 0) y = 800;
    return 0;
}

int TCredits::draw() {
    _drawBack();
    _drawCredits();
    _drawFade();
    return 0;
}

int TCredits::mainLoop() {
    prepare();
    do {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        // Input only sets the fade target; the loop keeps running until alpha has also reached 0.
        if ((mouse && mouse->leftPressed) || platform::keyHit(platform::KEY_RETURN) ||
            platform::keyHit(platform::KEY_SPACE) || platform::keyHit(platform::KEY_ESCAPE))
            dAlpha = 0;
    } while (!(alpha == 0 && dAlpha == 0));
    return 0;
}
