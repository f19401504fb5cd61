#include <gtest/gtest.h>

#include "framework/DeltaTime.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"

TEST(DeltaTime, DeltaFollowsTheVirtualClock) {
    auto& hb = platform::useHeadlessBackend();
    TDeltaTime timer;  // a second timer beside the global one, measured by hand
    timer.SetFPS(60);
    EXPECT_FLOAT_EQ(timer.dDelta, 1000.0f / 60.0f);

    hb.clockMs = 5000;
    timer.Update();  // the first update sees the whole clock
    EXPECT_EQ(timer.ElapsedTime, 5000);
    EXPECT_EQ(timer.CurrFps, 0);
    EXPECT_EQ(timer.CheckTime, 6000);

    hb.clockMs = 5050;  // a frame of 50 ms is three nominal frames
    timer.Update();
    EXPECT_FLOAT_EQ(timer.CurrDelta(), 3.0f);

    // Presents advance the headless clock by 1000/60 ms: a second of frames
    // averages a factor of 1.
    int total = 0;
    for (int i = 0; i < 60; ++i) {
        platform::present();
        timer.Update();
        total += timer.ElapsedTime;
        EXPECT_NEAR(timer.CurrDelta(), 1.0f, 0.05f);
    }
    EXPECT_EQ(total, 1000);
}

TEST(DeltaTime, GlobalDeltaAndFrameCount) {
    auto& hb = platform::useHeadlessBackend();
    deltaTime = TDeltaTime();
    deltaTime.SetFPS(60);
    hb.clockMs = 100;
    deltaUpdate();
    EXPECT_FLOAT_EQ(delta, 6.0f);
    // The warm-up: repeated updates with no time passing bring delta to 0.
    for (int i = 0; i < 100; ++i) deltaUpdate();
    EXPECT_EQ(delta, 0.0f);

    // The update that closes a one-second window does not count itself.
    for (int i = 0; i < 150; ++i) {
        platform::present();
        deltaUpdate();
    }
    EXPECT_EQ(deltaTime.FPS(), 60);
    EXPECT_DOUBLE_EQ(appTimer(), static_cast<double>(hb.clockMs));
}

TEST(DeltaTime, TimerList) {
    const size_t before = TDeltaTime::DeltaTList().size();
    TDeltaTime* t = TDeltaTime::Create(30);
    EXPECT_EQ(TDeltaTime::DeltaTList().size(), before + 1);
    EXPECT_EQ(TDeltaTime::DeltaTList().back(), t);
    EXPECT_FLOAT_EQ(t->dDelta, 1000.0f / 30.0f);
    delete t;
    EXPECT_EQ(TDeltaTime::DeltaTList().size(), before);
}

TEST(DeltaTime, CounterEasesAndBounces) {
    delta = 1.0f;
    TRMCounter c = createRMCounter(0, 1, 1);
    c.setSpeed(-0.25f);
    EXPECT_EQ(c.vSpeed, 0.25f);
    std::vector<float> seen;
    for (int i = 0; i < 10; ++i) {
        c.update();
        seen.push_back(c.v);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f}));

    TRMCounter s = createRMCounter(0, 1, 0);
    for (int i = 0; i < 40; ++i) s.update();
    EXPECT_EQ(s.v, 1.0f);
    EXPECT_EQ(s.dv, 1.0f);
    EXPECT_NEAR(s.perSin, 1.0f, 1e-6f);
    EXPECT_NEAR(s.perCos, 0.0f, 1e-6f);
}

TEST(DeltaTime, DrawDimsOutlinesTheBox) {
    auto& hb = platform::useHeadlessBackend();
    initGraph(640, 480);
    EXPECT_EQ(RMScreenWidth, 640);
    EXPECT_EQ(RMScreenHeight, 480);
    TDim d;
    d.x = 10;
    d.y = 20;
    d.w = 30;
    d.h = 40;
    TRGB c;
    c.r = 1;
    c.g = 2;
    c.b = 3;
    SetColorRGB(c);
    hb.frameCalls.clear();
    drawDims(d);
    ASSERT_EQ(hb.frameCalls.size(), 4u);
    const float ends[4][4] = {{10, 20, 40, 20}, {40, 20, 40, 60}, {40, 60, 10, 60}, {10, 60, 10, 20}};
    for (int i = 0; i < 4; ++i) {
        const platform::DrawCall& call = hb.frameCalls[static_cast<size_t>(i)];
        EXPECT_EQ(call.kind, platform::DrawCall::Line);
        EXPECT_EQ(call.x, ends[i][0]);
        EXPECT_EQ(call.y, ends[i][1]);
        EXPECT_EQ(call.x2, ends[i][2]);
        EXPECT_EQ(call.y2, ends[i][3]);
    }
    EXPECT_EQ(hb.frameCalls[0].state.r, 1);
    EXPECT_EQ(hb.frameCalls[0].state.b, 3);
    platform::setColor(255, 255, 255);  // the drawing state outlives the test
}
