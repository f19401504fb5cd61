// What the park's life and its dialogs are tested against: the headless
// screen and clock, a pointer, a park screen that is never set up, a fresh
// profile and an empty dialog manager, all put back after the test.
#pragma once

#include <gtest/gtest.h>

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/MiniStory.h"
#include "world/Park.h"

// A w x h opaque picture.
inline platform::ImagePtr parkBox(int w, int h) {
    platform::Pixmap px;
    px.w = w;
    px.h = h;
    px.rgba.assign(static_cast<size_t>(w * h * 4), 200);
    return platform::imageFromPixmap(px);
}

class ParkWorldTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        hb->clockMs = 50000;
        hb->notices.clear();
        delta = 1;
        savedMouse = mouse;
        mouse = &m;
        savedPark = park;
        park = &screen;
        screen.fade = 0;
        savedProfiles = profileManager;
        profileManager = &profiles;
        profiles.profile = std::make_shared<TProfile>();
        savedMini = miniStory;
        miniStory = &mini;
    }
    void TearDown() override {
        mouse = savedMouse;
        park = savedPark;
        profileManager = savedProfiles;
        miniStory = savedMini;
    }
    TProfile& p() { return *profiles.profile; }

    platform::HeadlessBackend* hb = nullptr;
    TMouse m;
    TMouse* savedMouse = nullptr;
    TPark screen;
    TPark* savedPark = nullptr;
    TProfileManager profiles;
    TProfileManager* savedProfiles = nullptr;
    TMiniStory mini;
    TMiniStory* savedMini = nullptr;
};
