#include "framework/gui/Theme.h"

#include <cmath>
#include <limits>

#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiGlobals.h"
#include "platform/App.h"

TThemePtr TTheme::_theme;
std::vector<TThemePtr> RGM_ThemesList;

namespace {

platform::ImagePtr loadPiece(TRCMFile& file, const std::string& key) {
    std::string rel = file.getString(key, 0);
    // An empty value names the data root itself, which is never a picture.
    if (rel.empty()) return nullptr;
    return platform::loadImage(bdir + rel);
}

// A colour component from the file: truncated toward zero, not clamped to
// 0..255. Values beyond what a whole number holds stop at its limits instead of
// overflowing, and a component the key does not have reads as 0.
int colourComponent(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

TRGBPtr readColour(TRCMFile& file, const std::string& key) {
    return createRGB(colourComponent(file.getFloat(key, 0)), colourComponent(file.getFloat(key, 1)),
                     colourComponent(file.getFloat(key, 2)));
}

const char* const kWindowKeys[9] = {"leftUp", "Up", "rightUp", "right", "rightdown",
                                    "down", "leftdown", "left", "srodek"};
const char* const kBoxKeys[9] = {"LU", "U", "RU", "R", "RD", "D", "LD", "L", "Middle"};

}  // namespace

int TTheme::loadTheme(const std::string& path) {
    auto file = loadRCMFile(path);
    loadWindowGFX(*file);
    loadBelkaGFX(*file);
    return 0;
}

int TTheme::loadWindowGFX(TRCMFile& file) {
    for (int i = 0; i < 9; ++i) oknoImg[static_cast<size_t>(i)] = loadPiece(file, std::string("TEMAT::OKNO::") + kWindowKeys[i]);
    // Only the top-right corner's absence is reported: without it the frame
    // has no right-hand reference at all.
    if (auto& ru = oknoImg[2]) {
        ru->setHandle(static_cast<float>(ru->width()), 0);
    } else {
        platform::notice("NO img: " + file.getString("TEMAT::OKNO::rightUp", 0));
    }
    if (auto& r = oknoImg[3]) r->setHandle(static_cast<float>(r->width()), 0);
    if (auto& rd = oknoImg[4]) rd->setHandle(static_cast<float>(rd->width()), static_cast<float>(rd->height()));
    if (auto& d = oknoImg[5]) d->setHandle(0, static_cast<float>(d->height()));
    if (auto& ld = oknoImg[6]) ld->setHandle(0, static_cast<float>(ld->height()));
    return 0;
}

int TTheme::loadBelkaGFX(TRCMFile& file) {
    bar[0] = loadPiece(file, "TEMAT::BELKA::lewo");
    bar[1] = loadPiece(file, "TEMAT::BELKA::srodek");
    bar[2] = loadPiece(file, "TEMAT::BELKA::prawo");
    if (bar[1]) barHeight = bar[1]->height();
    textRGB = readColour(file, "TEMAT::BELKA::textRGB");
    outLineRGB = readColour(file, "TEMAT::BELKA::outLineRGB");
    backRGB = readColour(file, "TEMAT::BELKA::backRGB");
    for (int i = 0; i < 9; ++i) rect[static_cast<size_t>(i)] = loadPiece(file, std::string("TEMAT::BELKA::") + kBoxKeys[i]);
    return 0;
}

int TTheme::loadSuwakGFX(TRCMFile& file) {
    suwakUrl[0] = file.getString("TEMAT::SUWAK::przyciskGora", 0);
    suwakUrl[1] = file.getString("TEMAT::SUWAK::przyciskDol", 0);
    for (size_t i = 0; i < 2; ++i) {
        _suwakImg[i] = nullptr;
        if (suwakUrl[i].empty()) continue;
        // The whole picture is read once only to learn the cell size.
        platform::ImagePtr whole = platform::loadImage(bdir + suwakUrl[i]);
        if (!whole) continue;
        int cellW = whole->width() / 4;
        int cellH = whole->height();
        // A picture narrower than four pixels cannot hold the four cells.
        if (cellW <= 0 || cellH <= 0) continue;
        _suwakImg[i] = platform::loadAnimImage(bdir + suwakUrl[i], cellW, cellH, 0, 4);
        platform::midHandle(_suwakImg[i]);
    }
    static const char* const keys[6] = {"pasekGora", "pasekSrodek", "pasekDol", "suwakGora", "suwakSrodek", "suwakDol"};
    for (size_t i = 0; i < 6; ++i) {
        suwak[i] = loadPiece(file, std::string("TEMAT::SUWAK::") + keys[i]);
        if (!suwak[i]) continue;
        float half = static_cast<float>(suwak[i]->width() / 2);
        // Top and middle hang from their top centre, the bottom ends stand on theirs.
        bool bottom = i == 2 || i == 5;
        suwak[i]->setHandle(half, bottom ? static_cast<float>(suwak[i]->height()) : 0);
    }
    return 0;
}

int TTheme::createFromList(const std::string& name, const TEntryList& entries, TGui& gui) {
    for (const auto& e : entries) {
        if (!e) continue;
        if (upperText(e->_typ) == "URL") {
            loadGuiTheme(name, bdir + e->_value, &gui);
            return 0;
        }
    }
    errorMsg("No path for theme file!");
    return 0;
}

TThemePtr loadGuiTheme(const std::string& name, const std::string& path, TGui* gui) {
    auto theme = std::make_shared<TTheme>();
    theme->loadTheme(path);
    theme->id = upperText(name);
    if (gui) gui->_themes.push_back(theme);
    RGM_ThemesList.push_back(theme);
    TTheme::_theme = theme;
    return theme;
}

TThemePtr getTheme(const std::string& name, TGui* gui) {
    std::string wanted = upperText(name);
    if (gui) {
        for (const auto& t : gui->_themes) {
            if (t && upperText(t->id) == wanted) return t;
        }
    }
    for (const auto& t : RGM_ThemesList) {
        if (t && upperText(t->id) == wanted) return t;
    }
    return nullptr;
}
