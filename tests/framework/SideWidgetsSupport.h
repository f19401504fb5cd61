// Shared set-up for the tests of themes, windows, scroll bars, text entries,
// text lists and menu bars: the GUI fixture plus a theme file with pictures of
// chosen sizes, and frames driven through the headless backend's script (the
// present applies the frame's input, the pointer polls it, the GUI runs and
// draws; what was drawn stays in hb->frameCalls until the next frame).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Display.h"
#include "framework/gui/GuiTestSupport.h"
#include "framework/gui/Theme.h"
#include "platform/Backend.h"
#include "platform/Input.h"

namespace sidewidgets {

struct Size {
    int w, h;
};

class Fixture : public guitest::GuiFixture {
protected:
    void SetUp() override {
        guitest::GuiFixture::SetUp();
        savedThemes = RGM_ThemesList;
        savedTheme = TTheme::_theme;
        RGM_ThemesList.clear();
        TTheme::_theme = nullptr;
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
    }
    void TearDown() override {
        RGM_ThemesList = savedThemes;
        TTheme::_theme = savedTheme;
        guitest::GuiFixture::TearDown();
    }

    // A theme file at rel whose groups hold the given keys; every picture key
    // gets a picture of its size under gfx/<folder>/, and colour keys their text.
    void themeFile(const std::string& rel, const std::map<std::string, std::map<std::string, Size>>& pictures,
                   const std::map<std::string, std::string>& belkaColours = {}) {
        std::string text = "TEMAT {\n";
        for (const auto& [group, keys] : pictures) {
            text += "\t" + group + " {\n";
            for (const auto& [key, size] : keys) {
                std::string pic = "gfx/" + rel + "-" + group + "-" + key + ".png";
                picture(pic, size.w, size.h);
                text += "\t\t" + key + " = \"" + pic + "\"\n";
            }
            if (group == "BELKA") {
                for (const auto& [key, value] : belkaColours) text += "\t\t" + key + " = " + value + "\n";
            }
            text += "\t}\n";
        }
        text += "}\n";
        file(rel, text);
    }

    // One frame: input from the script, pointer poll, GUI step and drawing.
    void step(TGui& gui) {
        platform::present();
        pointer.update();
        gui.update();
        gui.draw();
    }
    void steps(TGui& gui, int n) {
        for (int i = 0; i < n; ++i) step(gui);
    }
    // Scripted input for the next frame.
    platform::FrameInput& nextFrame() {
        hb->script.emplace_back();
        return hb->script.back();
    }
    platform::FrameInput& moveTo(float x, float y) {
        auto& f = nextFrame();
        f.movePointer = true;
        f.pointerX = x;
        f.pointerY = y;
        return f;
    }
    void pressAt(float x, float y) { moveTo(x, y).buttonsDown.push_back(platform::MOUSE_LEFT); }
    void releaseAt(float x, float y) { moveTo(x, y).buttonsUp.push_back(platform::MOUSE_LEFT); }

    // Image draw calls of the frame being drawn, in order.
    std::vector<platform::DrawCall> imageCalls() const { return callsOf(platform::DrawCall::Image); }
    // Draw calls of one kind in the frame being drawn, in order.
    std::vector<platform::DrawCall> callsOf(platform::DrawCall::Kind kind) const {
        std::vector<platform::DrawCall> out;
        for (const auto& c : hb->frameCalls)
            if (c.kind == kind) out.push_back(c);
        return out;
    }

    std::vector<TThemePtr> savedThemes;
    TThemePtr savedTheme;
};

}  // namespace sidewidgets
