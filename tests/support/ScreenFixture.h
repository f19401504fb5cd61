// A fixture for tests of screens and of the system step: a headless 1280 x 720
// window showing the 1024 x 768 area, 60 frames a second as the entry sets
// before any screen runs, and the test's own pointer as the program-wide one.
#pragma once

#include "support/Restore.h"

#include <gtest/gtest.h>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"

namespace testsupport {

class ScreenFixture : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60);
        ASSERT_TRUE(platform::openGraphics(1280, 720, 0));
        SetAspectResolution(1024, 768, 3);
    }

    platform::HeadlessBackend* hb = nullptr;
    TMouse m;
    Restore<TMouse*> keepMouse{mouse, &m};
};

}  // namespace testsupport
