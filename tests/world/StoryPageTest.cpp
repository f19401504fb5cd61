// Story pages on the headless backend's virtual clock: the picture timeline,
// the four animation types, clicks, captions, bands and the page cover.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/DeltaTime.h"
#include "platform/Headless.h"
#include "support/DrawState.h"
#include "world/Story.h"

namespace {

// Reset schedules every picture and caption from the clock, so starting at T makes each expected
// time read as T plus an offset.
constexpr int T = 10000;  // clock time the page becomes current

// Each of the w*h pixels gets four bytes of 200. The default 100-pixel width is what gives type 2
// its 100-pixel slide below.
platform::ImagePtr picture(int w, int h) {
    platform::Pixmap px;
    px.w = w;
    px.h = h;
    px.rgba.assign(static_cast<size_t>(w * h * 4), 200);
    return platform::imageFromPixmap(std::move(px));
}

class StoryPageTest : public testing::Test {
protected:
    // The story global points at this fixture's screen, so pages write storyFade and dStoryFade
    // where the tests read them. delta is 1 so each update moves one whole step. TearDown puts
    // both back.
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        hb->clockMs = T;
        savedStory = story;
        story = &screen;
        savedDelta = delta;
        delta = 1;
        testsupport::resetDrawState();
    }
    void TearDown() override {
        story = savedStory;
        delta = savedDelta;
    }

    // n counts from 1 in the order pictures are added. timeFrame is how long the picture runs in
    // milliseconds.
    TStoryImagePtr addPicture(TStoryPart& page, int typ, int timeFrame, platform::ImagePtr img = picture(100, 50)) {
        auto p = std::make_shared<TStoryImage>();
        p->img = std::move(img);
        p->typ = typ;
        p->timeFrame = timeFrame;
        p->myPart = &page;
        p->n = static_cast<int>(page.images.size()) + 1;
        page.images.push_back(p);
        return p;
    }
    // startTime is relative until Reset adds the clock to it. myNumber counts from 1, and a
    // picture's txtToRelease refers to that number.
    TStoryTxtPtr addCaption(TStoryPart& page, int startTime, int lifeTime, std::vector<std::string> lines = {"Hi"}) {
        auto c = std::make_shared<TStoryTxt>();
        c->txt = std::move(lines);
        c->startTime = startTime;
        c->time = lifeTime;
        c->myNumber = static_cast<int>(page.texts.size()) + 1;
        page.texts.push_back(c);
        return c;
    }
    // Frames of 10 ms up to clock time `until`, updating the page each frame.
    void runTo(TStoryPart& page, int until) {
        while (hb->clockMs < until) {
            // Each step is clamped so the last frame lands exactly on until. For example, from
            // T+195 with until T+200 the step is 5 ms, not 10.
            hb->clockMs = std::min(hb->clockMs + 10, until);
            page.update();
        }
    }
    // The draw calls of one draw of the page.
    std::vector<platform::DrawCall> drawn(TStoryPart& page) {
        hb->frameCalls.clear();
        page.draw();
        return hb->frameCalls;
    }

    platform::HeadlessBackend* hb = nullptr;
    TStory screen;
    TStory* savedStory = nullptr;
    float savedDelta = 0;
};

TEST_F(StoryPageTest, PicturesRunBackToBackAndThePageFadesAtBothEnds) {
    TStoryPart page;
    auto a = addPicture(page, 1, 1000), b = addPicture(page, 1, 1000), c = addPicture(page, 1, 1000);
    // Reset lays the pictures back to back. Each one's time is the previous start plus the
    // previous timeFrame, so three pictures of 1000 ms start at T, T+1000 and T+2000.
    page.Reset();
    EXPECT_EQ(a->time, T);
    EXPECT_EQ(b->time, T + 1000);
    EXPECT_EQ(c->time, T + 2000);

    page.update();
    EXPECT_EQ(a->started, T);
    EXPECT_FLOAT_EQ(screen.storyFade, 1);  // black at the first moment
    runTo(page, T + 150);
    // The cover is halfway at 150 ms after the page starts and again 150 ms before its end at
    // T+3000. At the start dStoryFade stays 0 while storyFade moves; at the end both move
    // together.
    EXPECT_FLOAT_EQ(screen.storyFade, 0.5f);
    EXPECT_FLOAT_EQ(screen.dStoryFade, 0);
    runTo(page, T + 1500);
    EXPECT_FLOAT_EQ(screen.storyFade, 0);
    EXPECT_EQ(b->started, T + 1000);
    runTo(page, T + 2000);
    EXPECT_EQ(c->started, T + 2000);
    runTo(page, T + 2700);
    EXPECT_FLOAT_EQ(screen.storyFade, 0);
    runTo(page, T + 2850);
    EXPECT_FLOAT_EQ(screen.storyFade, 0.5f);
    EXPECT_FLOAT_EQ(screen.dStoryFade, 0.5f);
    hb->clockMs = T + 2990;
    // update returns 0 while the page runs. It returns 1 once the clock reaches the last picture's
    // start plus its timeFrame, here T+2000+1000.
    EXPECT_EQ(page.update(), 0);
    hb->clockMs = T + 3000;
    EXPECT_EQ(page.update(), 1);
    EXPECT_FLOAT_EQ(screen.storyFade, 1);
    EXPECT_FLOAT_EQ(screen.dStoryFade, 1);
}

TEST_F(StoryPageTest, AClickEndsTheRunningPictureAndStartsTheNext) {
    TStoryPart page;
    auto a = addPicture(page, 1, 1000), b = addPicture(page, 1, 1000), c = addPicture(page, 1, 1000);
    page.Reset();
    runTo(page, T + 200);
    // GetNext returns 1 when it started another picture. It moves a's start back by its whole
    // timeFrame, so the next update computes per 1. It marks b with time 0 and _checkMe 1, started
    // by hand rather than by its schedule.
    EXPECT_EQ(page.GetNext(), 1);
    EXPECT_EQ(a->started, T + 200 - 1000);  // at its end state from the next update
    EXPECT_EQ(b->started, T + 200);
    EXPECT_EQ(b->time, 0);
    EXPECT_EQ(b->_checkMe, 1);
    page.update();
    EXPECT_FLOAT_EQ(a->per, 1);
    // The third keeps its schedule.
    runTo(page, T + 1990);
    // c still waits for the T+2000 that Reset gave it; the click does not shift later pictures.
    EXPECT_EQ(c->started, 0);
    runTo(page, T + 2000);
    EXPECT_EQ(c->started, T + 2000);
    // A click while the last picture runs: nothing is left to start.
    EXPECT_EQ(page.GetNext(), 0);
}

TEST_F(StoryPageTest, AClickGoesOnThroughAMoveAlongPicture) {
    TStoryPart page;
    auto a = addPicture(page, 1, 1000), b = addPicture(page, 1, 1000), c = addPicture(page, 1, 1000);
    // With moveAlong set on b, the click passes through b: b is shown at its end state and c
    // starts at the click time with per 0.
    b->moveAlong = 1;
    page.Reset();
    runTo(page, T + 100);
    EXPECT_EQ(page.GetNext(), 1);
    page.update();
    EXPECT_FLOAT_EQ(a->per, 1);
    EXPECT_FLOAT_EQ(b->per, 1);  // shown at its end state
    EXPECT_EQ(c->started, T + 100);
    EXPECT_FLOAT_EQ(c->per, 0);
}

TEST_F(StoryPageTest, APictureOfNoTimeShowsItsEndAtOnce) {
    TStoryPart page;
    // A timeFrame of 0 ends the page on the first update: per is 1 and the cover is fully back at
    // once.
    auto only = addPicture(page, 1, 0);
    page.Reset();
    EXPECT_EQ(page.update(), 1);
    EXPECT_FLOAT_EQ(only->per, 1);
    EXPECT_FLOAT_EQ(screen.storyFade, 1);
    EXPECT_FLOAT_EQ(screen.dStoryFade, 1);

    // A page without pictures keeps the cover clear and waits for a click.
    TStoryPart empty;
    empty.Reset();
    EXPECT_EQ(empty.update(), 0);
    EXPECT_FLOAT_EQ(screen.storyFade, 0);
    EXPECT_EQ(empty.GetNext(), 0);
}

TEST_F(StoryPageTest, EachAnimationTypeFollowsItsCurves) {
    // Type 1: zoom between the two scales, fully opaque at its place.
    {
        // Each block sets the clock back to T, because the block before it advanced the clock.
        hb->clockMs = T;
        TStoryPart page;
        auto p = addPicture(page, 1, 1000);
        p->x = 300;
        p->y = 200;
        p->scale1 = 0.5f;
        p->scale2 = 1.5f;
        page.Reset();
        page.update();
        runTo(page, T + 500);
        // Halfway through, the scale is midway between the two: 0.5 + (1.5 - 0.5) * 0.5 = 1.0.
        EXPECT_FLOAT_EQ(p->scale, 1.0f);
        EXPECT_FLOAT_EQ(p->alpha, 1);
        EXPECT_FLOAT_EQ(p->drawX, 300);
        EXPECT_FLOAT_EQ(p->drawY, 200);
    }
    // Type 2: slides in from one picture width to the left, fading in.
    {
        hb->clockMs = T;
        TStoryPart page;
        auto p = addPicture(page, 2, 1000);
        p->x = 500;
        p->y = 100;
        p->vx = 1;
        page.Reset();
        page.update();
        // At the start drawX is x minus the width times vx: 500 - 100 = 400. Halfway it is 400 +
        // 100 * sin(pi/4), about 470.71, so the slide eases along a sine while alpha rises
        // linearly.
        EXPECT_FLOAT_EQ(p->drawX, 400);
        EXPECT_FLOAT_EQ(p->drawY, 100);
        EXPECT_FLOAT_EQ(p->alpha, 0);
        runTo(page, T + 500);
        EXPECT_NEAR(p->drawX, 400 + 100 * std::sin(3.14159265f / 4), 0.01f);
        EXPECT_FLOAT_EQ(p->alpha, 0.5f);
        runTo(page, T + 1000);
        EXPECT_NEAR(p->drawX, 500, 0.001f);
        EXPECT_FLOAT_EQ(p->alpha, 1);
        EXPECT_FLOAT_EQ(p->scale, 1);
    }
    // Type 4: flies in from 400 right and 100 up over 65 % of its time, then
    // narrows to three quarters and back.
    {
        hb->clockMs = T;
        TStoryPart page;
        auto p = addPicture(page, 4, 1000);
        p->x = 500;
        p->y = 300;
        page.Reset();
        page.update();
        // At the start the picture is at (500+400, 300-100) with alpha 0. At 650 ms it is in place
        // and opaque. scaleX then dips to 0.75 at 825 ms, midway through the remaining 350 ms, and
        // is back at 1 at 1000 ms. scaleY stays 1 throughout.
        EXPECT_FLOAT_EQ(p->drawX, 900);
        EXPECT_FLOAT_EQ(p->drawY, 200);
        EXPECT_FLOAT_EQ(p->alpha, 0);
        runTo(page, T + 650);
        EXPECT_NEAR(p->drawX, 500, 0.01f);
        EXPECT_NEAR(p->drawY, 300, 0.01f);
        EXPECT_FLOAT_EQ(p->alpha, 1);
        EXPECT_FLOAT_EQ(p->scaleX, 1);
        runTo(page, T + 825);
        EXPECT_NEAR(p->scaleX, 0.75f, 0.0001f);
        EXPECT_FLOAT_EQ(p->scaleY, 1);
        runTo(page, T + 1000);
        EXPECT_NEAR(p->scaleX, 1, 0.0001f);
        // Drawn at its width factor times its scale.
        auto calls = drawn(page);
        ASSERT_EQ(calls.size(), 2u);  // the picture, then the bottom band
        EXPECT_EQ(calls[0].kind, platform::DrawCall::Image);
        EXPECT_NEAR(calls[0].state.scaleX, 1, 0.0001f);
        EXPECT_FLOAT_EQ(calls[0].x, p->drawX);
    }
    // Type 3 is a pause that is never drawn; another type is never visible.
    {
        hb->clockMs = T;
        TStoryPart page;
        auto pause = addPicture(page, 3, 500);
        auto odd = addPicture(page, 7, 500);
        // The 500 ms pause delays the next picture, so odd starts at T+500. Exactly one image call
        // is expected: the pause is never drawn, and odd is drawn at alpha 0.
        page.storyNumber = 2;
        page.Reset();
        runTo(page, T + 700);
        EXPECT_EQ(odd->started, T + 500);
        EXPECT_FLOAT_EQ(odd->alpha, 0);
        auto calls = drawn(page);
        int images = 0;
        for (const auto& c : calls)
            if (c.kind == platform::DrawCall::Image) {
                ++images;
                EXPECT_EQ(c.image, odd->img);
                EXPECT_FLOAT_EQ(c.state.alpha, 0);
            }
        EXPECT_EQ(images, 1);
        (void)pause;
    }
}

TEST_F(StoryPageTest, APictureWithoutAnImageIsSkippedButKeepsItsTime) {
    TStoryPart page;
    page.storyNumber = 2;
    // The picture without an image stays at drawX 0 despite vx, and draws nothing. Its 500 ms
    // still pushes shown's start to T+500.
    auto missing = addPicture(page, 2, 500, nullptr);
    missing->vx = 1;
    auto shown = addPicture(page, 1, 500);
    page.Reset();
    runTo(page, T + 200);
    EXPECT_FLOAT_EQ(missing->drawX, 0);  // not animated
    for (const auto& c : drawn(page)) EXPECT_NE(c.kind, platform::DrawCall::Image);
    runTo(page, T + 600);
    EXPECT_EQ(shown->started, T + 500);
    auto calls = drawn(page);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].image, shown->img);
}

TEST_F(StoryPageTest, OnTopPicturesAreDrawnTwiceAndBandsFollowThePage) {
    TStoryPart page;
    page.storyNumber = 1;
    page.numer = 1;
    // Two pictures of time 0 reach their end on the first update. The onTop picture is drawn in
    // its place and again after all the others.
    auto under = addPicture(page, 1, 0), over = addPicture(page, 1, 0);
    over->onTop = 1;
    page.Reset();
    page.update();
    std::vector<platform::ImagePtr> order;
    std::vector<std::pair<float, float>> rects;
    for (const auto& c : drawn(page)) {
        if (c.kind == platform::DrawCall::Image) order.push_back(c.image);
        if (c.kind == platform::DrawCall::Rect) {
            rects.emplace_back(c.y, c.h);
            EXPECT_EQ(c.state.r + c.state.g + c.state.b, 0);
            EXPECT_FLOAT_EQ(c.state.alpha, 1);
        }
    }
    EXPECT_EQ(order, (std::vector<platform::ImagePtr>{under->img, over->img, over->img}));
    // Story 1, page 1 gets two opaque black bands: one at the top, 95 high, and one at 658, 110
    // high. 658 + 110 = 768, the screen height.
    EXPECT_EQ(rects, (std::vector<std::pair<float, float>>{{0.0f, 95.0f}, {658.0f, 110.0f}}));

    struct Case {
        int story, page;
        size_t bands;
    };
    // Pages built without Reset or pictures still draw their bands. Story 1 pages 2 and 3, and
    // story 2 pages 1 and 4, get only the bottom band; story 1 page 4 gets none.
    for (const Case& c : {Case{1, 2, 1}, Case{1, 3, 1}, Case{1, 4, 0}, Case{2, 1, 1}, Case{2, 4, 1}}) {
        TStoryPart p;
        p.storyNumber = c.story;
        p.numer = c.page;
        size_t n = 0;
        for (const auto& call : drawn(p))
            if (call.kind == platform::DrawCall::Rect) {
                ++n;
                EXPECT_FLOAT_EQ(call.y, 658);
            }
        EXPECT_EQ(n, c.bands) << "story " << c.story << " page " << c.page;
    }
}

TEST_F(StoryPageTest, CaptionsFadeInLiveTheirTimeAndFadeOut) {
    TStoryPart page;
    auto c = addCaption(page, 100, 2000);
    auto brief = addCaption(page, 0, 400);
    page.Reset();
    EXPECT_EQ(c->startTime, T + 100);
    // The short caption starts at its lifetime over 500 ms.
    brief->draw();
    // 400 ms over 500 ms gives 0.8 when the first draw happens at its start.
    EXPECT_FLOAT_EQ(brief->alpha, 0.8f);

    auto texts = [&] {
        hb->frameCalls.clear();
        c->draw();
        std::vector<platform::DrawCall> out;
        for (const auto& call : hb->frameCalls)
            if (call.kind == platform::DrawCall::Text) out.push_back(call);
        return out;
    };
    // Before its startTime a caption draws nothing and its endTime stays 0.
    hb->clockMs = T + 90;
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(c->endTime, 0);
    hb->clockMs = T + 100;
    auto first = texts();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(c->endTime, T + 2100);  // counted from the first frame drawn
    // One line is drawn at y 690 and centred on x 512, half the 1024-pixel screen, less half the
    // text width.
    EXPECT_FLOAT_EQ(first[0].y, 690);
    EXPECT_FLOAT_EQ(first[0].x, static_cast<float>(512 - platform::textWidth("Hi") / 2));
    // The clock stays at T+100 here, so the fade-in advances with each draw, not with time.
    // Twenty-five more draws are enough to reach full alpha.
    for (int i = 0; i < 25; ++i) texts();
    EXPECT_FLOAT_EQ(c->alpha, 1);
    hb->clockMs = T + 1600;
    texts();
    EXPECT_FLOAT_EQ(c->alpha, 1);
    // The fade-out covers the last 500 ms before endTime T+2100. At T+1600 alpha is still 1; at
    // T+1850, 250 ms before the end, it is 0.5.
    hb->clockMs = T + 1850;
    texts();
    EXPECT_FLOAT_EQ(c->alpha, 0.5f);
    hb->clockMs = T + 2101;
    EXPECT_TRUE(texts().empty());

    // Lines: one at 690, two at 665 and 705, three or more not at all.
    struct Case {
        std::vector<std::string> lines;
        std::vector<float> ys;
    };
    // A caption with no lines draws nothing, the same as one with three lines.
    for (const Case& k : {Case{{"a", "b"}, {665, 705}}, Case{{"a", "b", "c"}, {}}, Case{{}, {}}}) {
        TStoryTxt cap;
        cap.txt = k.lines;
        cap.time = 1000;
        // A startTime of now makes the caption show on this very draw.
        cap.startTime = hb->clockMs;
        hb->frameCalls.clear();
        cap.draw();
        std::vector<float> ys;
        for (const auto& call : hb->frameCalls)
            if (call.kind == platform::DrawCall::Text) ys.push_back(call.y);
        EXPECT_EQ(ys, k.ys);
    }
}

TEST_F(StoryPageTest, ACaptionReleaseEndsTheEarlierAndStartsItsOwn) {
    TStoryPart page;
    auto one = addCaption(page, 0, 5000), two = addCaption(page, 4000, 5000), three = addCaption(page, 6000, 5000);
    auto a = addPicture(page, 1, 1000), b = addPicture(page, 1, 1000);
    b->txtToRelease = 2;
    page.Reset();
    page.update();
    one->draw();
    EXPECT_EQ(one->endTime, T + 5000);
    hb->clockMs = T + 300;
    page.update();
    EXPECT_EQ(page.GetNext(), 1);  // b starts and releases caption 2
    // The release sets caption 1's endTime one 500 ms fade into the past and caption 2's startTime
    // 10 ms before now. Caption 3 keeps its scheduled T+6000.
    EXPECT_EQ(one->endTime, T + 300 - 500);
    EXPECT_EQ(two->startTime, T + 300 - 10);
    EXPECT_EQ(three->startTime, T + 6000);
    hb->clockMs = T + 310;
    hb->frameCalls.clear();
    page.draw();
    int shown = 0;
    for (const auto& call : hb->frameCalls) shown += call.kind == platform::DrawCall::Text ? 1 : 0;
    // At T+310 caption 1 has ended at T-200 and caption 3 has not started, which leaves only
    // caption 2.
    EXPECT_EQ(shown, 1);  // caption 2 only
    // Caption 2's endTime counts 5000 ms from its first draw at T+310. Caption 3, never drawn,
    // keeps endTime 0.
    EXPECT_EQ(two->endTime, T + 310 + 5000);
    EXPECT_EQ(three->endTime, 0);
    (void)a;
}

}  // namespace
