// Layout files: any text must read into a container without crashing, and the
// widgets it builds must run and draw. Paths in the text are pointed at a small
// fixture data root of pictures, a font and a theme (a text table reference to
// a table that does not exist ends the program by design, and a font size is
// kept small so a run stays quick); everything else reaches the real builders
// unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/TestPng.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "framework/data/Strings.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "framework/gui/LayoutValues.h"
#include "framework/gui/Theme.h"
#include "platform/Headless.h"
#include "platform/Numbers.h"

namespace {

const char* const kPictures[] = {"gfx/a.png", "gfx/b.png", "gfx/c.png", "gfx/none.png"};

platform::HeadlessBackend* headless = nullptr;
TMouse* pointer = nullptr;

std::string pick(const std::string& value, const char* const* choices, size_t n) {
    size_t h = std::hash<std::string>{}(value);
    return choices[h % n];
}

// Keeps the builders' work on the fixture root: pictures and fonts from it,
// table references to its one table (the line part kept), small font sizes.
class FixtureGui : public TGui {
public:
    int dodajObiekt(const std::string& type, const std::string& name, const TEntryList& entries) override {
        return TGui::dodajObiekt(type, name, fixed(type, entries));
    }
    int dodajObiektZlozony(const std::string& type, const std::string& name, const TEntryList& entries,
                           const TNestedList& nested) override {
        return TGui::dodajObiektZlozony(type, name, fixed(type, entries), nested);
    }

private:
    static TEntryList fixed(const std::string& type, const TEntryList& entries) {
        const bool theme = upperText(type) == "THEME";
        TEntryList out;
        for (const auto& e : entries) {
            auto copy = std::make_shared<TSimpleEntry>(*e);
            std::string key = upperText(copy->_typ);
            std::string value = usunCytat(copy->_value);
            if (key == "GFX") {
                copy->_value = pick(value, kPictures, 4);
            } else if (key == "URL" && theme) {
                copy->_value = (value.size() % 3 == 0) ? "gfx/none.dat" : "gfx/theme.dat";
            } else if (key == "URL") {
                copy->_value = (value.size() % 3 == 0) ? "gfx/none.ttf" : "gfx/f.ttf";
            } else if (key == "SIZE") {
                copy->_value = std::to_string(1 + static_cast<unsigned>(layoutInt(value)) % 40);
            } else if (key == "TXT" && value.size() > 1 && value.front() == '[' && value.back() == ']') {
                size_t bar = value.find('|');
                copy->_value = bar == std::string::npos ? value : "[txt/t.txt" + value.substr(bar);
            }
            out.push_back(copy);
        }
        return out;
    }
};

// The fixture theme: every window, bar, menu-box and slider piece is one of
// the fixture pictures, and the bar has its colours.
std::string themeText() {
    struct Group {
        const char* name;
        std::vector<const char*> keys;
    };
    const Group groups[] = {
        {"OKNO", {"leftUp", "Up", "rightUp", "right", "rightdown", "down", "leftdown", "left", "srodek"}},
        {"BELKA", {"lewo", "srodek", "prawo", "LU", "U", "RU", "R", "RD", "D", "LD", "L", "Middle"}},
        {"SUWAK", {"przyciskGora", "przyciskDol", "pasekGora", "pasekSrodek", "pasekDol", "suwakGora",
                   "suwakSrodek", "suwakDol"}},
    };
    std::string text = "TEMAT {\n";
    for (const Group& g : groups) {
        text += std::string(g.name) + " {\n";
        for (size_t k = 0; k < g.keys.size(); ++k)
            text += std::string(g.keys[k]) + " = \"" + kPictures[k % 3] + "\"\n";
        if (std::string(g.name) == "BELKA")
            text += "textRGB = 10, 20, 30\noutLineRGB = 1, 2, 3\nbackRGB = 200, 150, 100\n";
        text += "}\n";
    }
    return text + "}\n";
}

void writeFixtures(const std::filesystem::path& root) {
    testpng::writePatternPng((root / "gfx/a.png").string(), 8, 4);
    testpng::writePatternPng((root / "gfx/b.png").string(), 64, 16);
    testpng::writePatternPng((root / "gfx/c.png").string(), 3, 90);
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root / "gfx/f.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    // A theme with every piece, so themed windows, bars and menu boxes draw.
    std::ofstream(root / "gfx/theme.dat") << themeText();
    std::filesystem::create_directories(root / "txt/en");
    std::ofstream(root / "txt/en/t.txt") << "one\ntwo words\nthree\n";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Notices print to standard output; a fuzzer makes thousands of them.
    if (!std::freopen("/dev/null", "w", stdout)) return 0;
    headless = &platform::useHeadlessBackend();
    std::filesystem::path root = std::filesystem::absolute("fuzz_layout_data");
    writeFixtures(root);
    bdir = root.string() + "/";
    lang = "en";
    delta = 1.0f;
    pointer = new TMouse;
    mouse = pointer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    FixtureGui gui;
    gui.loadText(text);

    // Run the widgets for a few frames with the pointer pressing the first
    // widget that has a box, then draw them.
    for (const auto& w : gui._listaObiektow) {
        if (w && w->dim) {
            pointer->x = truncToInt(w->dim->x);
            pointer->y = truncToInt(w->dim->y);
            break;
        }
    }
    for (int frame = 0; frame < 3; ++frame) {
        pointer->leftPressed = frame == 0;
        pointer->leftHolded = frame < 2;
        headless->clockMs += 400;
        gui.update();
        gui.draw();
    }
    (void)gui.getItem(text.substr(0, 8));
    (void)gui.clickedItem("x");
    headless->frameCalls.clear();
    headless->notices.clear();
    // Every THEME declaration joins the program-wide list with its pictures;
    // each input starts without the themes of the ones before it.
    RGM_ThemesList.clear();
    TTheme::_theme = nullptr;
    return 0;
}
