// A level screen of the test's own, bound as the program-wide one, on the
// headless backend with a frame factor of 1, a bound level and a pointer.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "board/Level.h"
#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "play/MainGame.h"
#include "support/DrawState.h"

namespace playtest {

class LevelScreenFixture : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        platform::setVirtualResolution(1024, 768);
        testsupport::resetDrawState();
        savedDelta = delta;
        delta = 1;
        savedMouse = mouse;
        mouse = &pointer;
        savedScreen = mainGame;
        mainGame = &screen;
        screen.level = std::make_shared<TLevel>();
    }
    void TearDown() override {
        mainGame = savedScreen;
        mouse = savedMouse;
        delta = savedDelta;
        testsupport::resetDrawState();
    }

    // An opaque image of that size, top-left handle.
    static platform::ImagePtr picture(int w, int h) {
        platform::Pixmap px;
        px.w = w;
        px.h = h;
        px.rgba.assign(static_cast<size_t>(w * h * 4), 255);
        return platform::imageFromPixmap(px);
    }

    platform::HeadlessBackend* hb = nullptr;
    TMainGame screen;
    TMouse pointer;
    TMouse* savedMouse = nullptr;
    TMainGame* savedScreen = nullptr;
    float savedDelta = 0;
};

}  // namespace playtest
