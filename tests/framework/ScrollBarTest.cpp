// Scroll bars: thumb size and clamping, dragging the thumb with scripted
// pointer input, the arrows' cells, drawing, and bars without items or theme.
#include <gtest/gtest.h>

#include <cmath>

#include "SideWidgetsSupport.h"
#include "framework/data/RCMFile.h"
#include "framework/gui/Suwak.h"

namespace {

class ScrollBarTest : public sidewidgets::Fixture {
protected:
    void SetUp() override {
        sidewidgets::Fixture::SetUp();
        // Arrow cells 10 x 10 (hw 5, ha 10); track ends 4 and 5 high; thumb
        // ends 3 and 6 high; one-pixel middles.
        themeFile("themes/slider.dat",
                  {{"SUWAK",
                    {{"przyciskGora", {40, 10}}, {"przyciskDol", {40, 10}}, {"pasekGora", {12, 4}},
                     {"pasekSrodek", {12, 1}}, {"pasekDol", {12, 5}}, {"suwakGora", {10, 3}},
                     {"suwakSrodek", {10, 1}}, {"suwakDol", {10, 6}}}}});
        theme = std::make_shared<TTheme>();
        auto f = loadRCMFile(path("themes/slider.dat"));
        theme->loadSuwakGFX(*f);
        gui = createGui();
    }
    // A bar at centre line 500, track 100..300, added to the GUI.
    TSuwakPtr bar(int ilosc, const TThemePtr& t) {
        auto s = createSuwak("bar", 500, 100, 200, ilosc, t);
        gui->addItem(s);
        return s;
    }
    TThemePtr theme;
    TGuiPtr gui;
};

TEST_F(ScrollBarTest, ThumbLengthAndTravel) {
    struct Case {
        int ilosc;
        float dlugosc;
        int travel;  // the largest ySuwaka
    };
    const Case cases[] = {{4, 50, 147}, {1, 200, 0}, {3, 200.0f / 3, 131}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ilosc);
        auto s = createSuwak("s", 500, 100, 200, c.ilosc, theme);
        EXPECT_FLOAT_EQ(s->dlugosc, c.dlugosc);
        EXPECT_FLOAT_EQ(s->skala, c.dlugosc - 6);
        pointer.vy = -1000;  // far down
        s->wyznaczPozycjeY(0);
        EXPECT_EQ(s->ySuwaka, c.travel);
        pointer.vy = 1000;
        s->wyznaczPozycjeY(0);
        EXPECT_EQ(s->ySuwaka, 0);
    }
    auto s = createSuwak("s", 500, 100, 200, 4, theme);
    EXPECT_EQ(s->_class, RGM_suwak);
    EXPECT_EQ((std::vector<float>{s->dim->x1, s->dim->x2, s->dim->y1, s->dim->y2, s->dim->w}),
              (std::vector<float>{494, 506, 100, 300, 12}));
}

TEST_F(ScrollBarTest, DraggingTheThumb) {
    auto s = bar(4, theme);
    struct Frame {
        enum { Press, Drag, Release } action;
        float y;
        int ySuwaka, over, held;
    };
    // The thumb spans T = 102..156 (strictly inside 101 and 157) at ySuwaka 0.
    const Frame frames[] = {
        {Frame::Press, 120, 0, 1, 1},    // grabbed: no move in the grabbing frame
        {Frame::Drag, 150, 30, 1, 1},    // follows the pointer down
        {Frame::Drag, 400, 147, 0, 0},   // clamped, and the pointer has left the moved thumb
        {Frame::Drag, 260, 147, 1, 1},   // back over it with the button down: grabbed again
        {Frame::Drag, 0, 0, 0, 0},       // dragged to the top: clamped at 0, pointer left it
        {Frame::Drag, 120, 0, 1, 1},
        {Frame::Release, 125, 5, 1, 0},  // held last frame: moves once more, then lets go
        {Frame::Drag, 160, 5, 1, 0},     // moving without the button moves nothing
    };
    for (const auto& f : frames) {
        if (f.action == Frame::Press) {
            pressAt(500, f.y);
        } else if (f.action == Frame::Release) {
            releaseAt(500, f.y);
        } else {
            moveTo(500, f.y);
        }
        step(*gui);
        SCOPED_TRACE(f.y);
        EXPECT_EQ(s->ySuwaka, f.ySuwaka);
        EXPECT_EQ(s->_suwakOver, f.over);
        EXPECT_EQ(s->_suwakHolded, f.held);
    }
}

TEST_F(ScrollBarTest, ThumbBoundsAreExclusive) {
    auto s = bar(4, theme);
    struct Case {
        float x, y;
        int over;
    };
    const Case cases[] = {{500, 101, 0}, {500, 102, 1}, {500, 156, 1}, {500, 157, 0},
                          {495, 120, 0}, {496, 120, 1}, {504, 120, 1}, {505, 120, 0}};
    for (const auto& c : cases) {
        moveTo(c.x, c.y);
        step(*gui);
        EXPECT_EQ(s->_suwakOver, c.over) << c.x << "," << c.y;
    }
}

TEST_F(ScrollBarTest, ArrowsAndDrawing) {
    auto s = bar(4, theme);
    const auto& up = theme->_suwakImg[0];
    const auto& down = theme->_suwakImg[1];
    auto arrowFrames = [&] {
        int f1 = -1, f2 = -1;
        for (const auto& c : imageCalls()) {
            if (c.image == up) f1 = c.frame;
            if (c.image == down) f2 = c.frame;
        }
        return std::make_pair(f1, f2);
    };

    struct Step {
        enum { Move, Press, Release } action;
        float y;
        std::pair<int, int> frames;
        int clicked1, holded1;
    };
    // Up arrow box: y 90..100 exclusive; down arrow box: y 300..315 exclusive.
    const Step steps[] = {
        {Step::Move, 50, {0, 0}, 0, 0},
        {Step::Move, 95, {1, 0}, 0, 0},
        {Step::Press, 95, {2, 0}, 1, 1},
        {Step::Move, 95, {2, 0}, 0, 1},   // still held
        {Step::Move, 50, {0, 0}, 0, 1},   // moved off while held: flags kept, cell back to rest
        {Step::Move, 314, {0, 2}, 0, 1},  // one and a half arrows below the track; button still down
        {Step::Move, 315, {0, 0}, 0, 1},
        {Step::Release, 50, {0, 0}, 0, 1},
    };
    for (const auto& st : steps) {
        if (st.action == Step::Press) {
            pressAt(500, st.y);
        } else if (st.action == Step::Release) {
            releaseAt(500, st.y);
        } else {
            moveTo(500, st.y);
        }
        step(*gui);
        SCOPED_TRACE(st.y);
        EXPECT_EQ(arrowFrames(), st.frames);
        EXPECT_EQ(s->_clicked1, st.clicked1);
        EXPECT_EQ(s->_holded1, st.holded1);
    }
    // The arrows do not move the thumb.
    EXPECT_EQ(s->ySuwaka, 0);

    // An inactive bar shows both arrows in their inactive cell, even when pointed at.
    s->_a = 0;
    moveTo(500, 95);
    step(*gui);
    EXPECT_EQ(arrowFrames(), std::make_pair(3, 3));
    s->_a = 1;

    // Where each piece goes, and the thumb's tint while pointed at and dragged.
    pressAt(500, 120);
    step(*gui);
    struct Piece {
        platform::ImagePtr img;
        float x, y, sy;
        int r;
    };
    const Piece pieces[] = {
        {theme->suwak[0], 500, 100, 1, 255},   {theme->suwak[2], 500, 305, 1, 255},
        {theme->suwak[1], 500, 104, 195, 255}, {up, 500, 95, 1, 255},
        {down, 500, 310, 1, 255},              {theme->suwak[3], 500, 101, 1, 150},
        {theme->suwak[5], 500, 157, 1, 150},   {theme->suwak[4], 500, 104, 44, 150},
    };
    auto calls = imageCalls();
    ASSERT_EQ(calls.size(), std::size(pieces));
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].image, pieces[i].img);
        EXPECT_EQ(calls[i].x, pieces[i].x);
        EXPECT_EQ(calls[i].y, pieces[i].y);
        EXPECT_FLOAT_EQ(calls[i].state.scaleY, pieces[i].sy);
        EXPECT_EQ(calls[i].state.r, pieces[i].r);
    }
    releaseAt(500, 120);
    step(*gui);
    EXPECT_EQ(imageCalls().back().state.r, 200);
}

TEST_F(ScrollBarTest, BarsWithoutItemsOrTheme) {
    // No items: no thumb to size, draw or drag, and nothing divides by zero.
    auto empty = bar(0, theme);
    EXPECT_EQ(empty->dlugosc, 0);
    EXPECT_TRUE(std::isfinite(empty->skala));
    pressAt(500, 101);
    step(*gui);
    moveTo(500, 200);
    step(*gui);
    EXPECT_EQ(empty->ySuwaka, 0);
    EXPECT_EQ(empty->_suwakHolded, 0);
    for (const auto& c : imageCalls()) {
        EXPECT_NE(c.image, theme->suwak[3]);
        EXPECT_NE(c.image, theme->suwak[4]);
    }

    // No theme: nothing to measure or draw; the pointer changes nothing.
    gui = createGui();
    auto bare = bar(4, nullptr);
    pressAt(500, 120);
    step(*gui);
    EXPECT_TRUE(imageCalls().empty());
    EXPECT_EQ(bare->_suwakOver + bare->_over1 + bare->_over2, 0);
}

}  // namespace
