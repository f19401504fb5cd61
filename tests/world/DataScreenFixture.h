// A fixture for screens shown over the shipped data: skipped without the data
// folder, otherwise a headless 1024 x 768 window at 60 frames a second with
// the test's own pointer. The pointer and the data root are put back, and any
// input left in the script dropped, when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "support/TestData.h"

namespace testsupport {

class DataScreenFixture : public testing::Test {
protected:
    // Skips the test when `needed` is not in the data folder; a caller's
    // SetUp goes on only if neither that nor a failure happened here.
    void openScreen(const std::string& needed) {
        if (!std::filesystem::exists(kData + needed)) GTEST_SKIP() << "no data folder at " << kData;
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60);
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
        savedMouse = mouse;
        mouse = &m;
        savedRoot = bdir;
    }
    bool screenOpen() const { return !IsSkipped() && !HasFatalFailure(); }

    void TearDown() override {
        if (!hb) return;
        hb->onPresent = nullptr;
        hb->script.clear();
        mouse = savedMouse;
        bdir = savedRoot;
    }

    platform::HeadlessBackend* hb = nullptr;
    TMouse m;
    TMouse* savedMouse = nullptr;
    std::string savedRoot;
};

}  // namespace testsupport
