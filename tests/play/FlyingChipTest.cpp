// Flying chips: the inward spiral of the suck effect and the outward one of
// the rotate effect, on a small board whose middle row is breakable tiles (a
// hit there breaks the plate and sends a piece of cash).
#include <cmath>

#include "BoardEffectsFixture.h"
#include "play/effects/FlyingChip.h"

using effectstest::BoardEffectsFixture;

namespace {

class FlyingChipTest : public BoardEffectsFixture {
protected:
    void SetUp() override {
        BoardEffectsFixture::SetUp();
        flyingChips = std::make_shared<TFlyingChipList>();
        bind(boardtest::Grid({"1 1 1", "2 2 2", "1 1 1"}, {"1 2 3", "4 5 6", "1 2 3"}));
    }
    void TearDown() override {
        newFlyingChips();
        BoardEffectsFixture::TearDown();
    }
    // A flight of the chip on (r, c) around the centre of (cr, cc), as the
    // suck effect makes it.
    TFlyingChipPtr suck(int r, int c, int cr, int cc, int delay) {
        const auto& from = cell(r, c)->dim;
        const auto& to = cell(cr, cc)->dim;
        const int cx = static_cast<int>(to->x);
        const int cy = static_cast<int>(to->y);
        const float dx = from->x - static_cast<float>(cx);
        const float dy = from->y - static_cast<float>(cy);
        const float angle = std::atan2(dy, dx) * 180.0f / 3.14159265f;
        auto f = createFlyingChip(cell(r, c), cx, cy, std::sqrt(dx * dx + dy * dy), angle, delay);
        flyingChips->addLast(f);
        return f;
    }
    int update(int frames) {
        int n = 0;
        for (; n < frames && !flyingChips->empty(); ++n) {
            tick();
            _updateFlyingChips();
        }
        return n;
    }
    int hits(int r, int c) { return 2 - cell(r, c)->kindId(); }  // a breakable plate steps 2 -> 1
};

TEST_F(FlyingChipTest, AnInwardChipWaitsOnItsCellThenLeavesItWithOneHitAndVanishesAtTheCentre) {
    const TChipPtr carried = chip(1, 0);
    auto f = suck(1, 0, 1, 1, 100);
    ASSERT_EQ(carried->_flyingChip, f);
    EXPECT_FLOAT_EQ(f->x, cell(1, 0)->dim->x);
    EXPECT_FLOAT_EQ(f->y, cell(1, 0)->dim->y);

    update(5);  // 80 ms: still before its start
    EXPECT_FLOAT_EQ(f->x, cell(1, 0)->dim->x);
    EXPECT_EQ(f->zastartowanie, 0);
    // Drawn on its cell while it waits (its shadow, then the chip).
    platform::Pixmap px;
    px.w = px.h = 8;
    px.rgba.assign(8 * 8 * 4, 255);
    carried->cd->gfx = platform::imageFromPixmap(px);
    hb->frameCalls.clear();
    _drawFlyingChips();
    ASSERT_FALSE(hb->frameCalls.empty());
    EXPECT_FLOAT_EQ(hb->frameCalls.back().x, cell(1, 0)->dim->x);
    EXPECT_FLOAT_EQ(hb->frameCalls.back().y, cell(1, 0)->dim->y);

    // It holds its cell until its turn speed passes 1, and leaves no trail
    // before that.
    int frames = 0;
    while (f->tile && frames < 50) {
        EXPECT_EQ(chip(1, 0), carried);
        EXPECT_EQ(particlesList->count(), 0);
        update(1);
        ++frames;
    }
    EXPECT_GT(frames, 8);
    EXPECT_FALSE(chip(1, 0));
    EXPECT_EQ(hits(1, 0), 1);
    EXPECT_EQ(flyingCash->count(), 1);
    EXPECT_EQ(particlesList->count(), 20);  // the first trail batch

    // Shrinking on the way in; gone in the update after it reaches the centre.
    float lastScale = f->scale;
    while (f->odl > 0 && update(1) == 1) {
        EXPECT_LE(f->scale, lastScale);
        lastScale = f->scale;
    }
    ASSERT_EQ(f->odl, 0.0f);
    EXPECT_TRUE(flyingChips->contains(f));
    update(1);
    EXPECT_TRUE(flyingChips->empty());
    EXPECT_FALSE(carried->_flyingChip);
    EXPECT_EQ(hits(1, 0), 1);  // hit once only
    EXPECT_EQ(chip(1, 1)->kindId(), 5);
}

TEST_F(FlyingChipTest, AFlightFromTheCentreItselfHasScaleZeroAndErasesItsChipWithoutAHit) {
    const TChipPtr carried = chip(1, 1);
    auto f = createFlyingChip(cell(1, 1), 512, 384, 0, 0, 0);
    flyingChips->addLast(f);
    update(1);
    EXPECT_EQ(f->scale, 0.0f);  // not 0 / 0
    EXPECT_TRUE(flyingChips->contains(f));
    update(1);
    EXPECT_EQ(f->scale, 0.0f);
    EXPECT_TRUE(flyingChips->empty());
    EXPECT_FALSE(chip(1, 1));
    EXPECT_FALSE(carried->_flyingChip);
    EXPECT_EQ(hits(1, 1), 0);
    EXPECT_EQ(flyingCash->count(), 0);
}

TEST_F(FlyingChipTest, AChipThatLeftItsCellMeanwhileLeavesTheCellsNewChipAlone) {
    struct Case {
        const char* what;
        int c;
        bool fromCentre;  // ends at once, still holding its cell
        int spec;
        int frames;
    } cases[] = {
        {"inward, released on the way", 0, false, 0, 200},
        {"inward from the centre", 1, true, 0, 3},
        {"outward", 2, false, 1, 400},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto f = k.fromCentre ? createFlyingChip(cell(1, k.c), 512, 384, 0, 0, 0) : suck(1, k.c, 1, 1, 0);
        if (k.fromCentre) flyingChips->addLast(f);
        f->spec = k.spec;
        // Another chip has taken the cell since the flight was made.
        const TChipPtr other = chip(2, k.c);
        cell(1, k.c)->chip = other;
        update(k.frames);
        EXPECT_TRUE(flyingChips->empty());
        EXPECT_EQ(chip(1, k.c), other);
        EXPECT_EQ(hits(1, k.c), 0);
    }
}

TEST_F(FlyingChipTest, AnOutwardChipHitsItsCellOnceUnlessToldNotToAndEndsOffTheScreen) {
    for (int dontMatch : {0, 1}) {
        SCOPED_TRACE(dontMatch);
        const int c = dontMatch == 0 ? 0 : 2;
        const TChipPtr carried = chip(1, c);
        cell(1, c)->waitForEraseByRotate = 1;
        auto f = suck(1, c, 1, 1, 0);
        f->spec = 1;
        f->dontMatch = dontMatch;
        update(1);
        EXPECT_EQ(cell(1, c)->waitForEraseByRotate, 0);
        EXPECT_FLOAT_EQ(f->scale, 1);
        const int frames = update(1000);
        EXPECT_LT(frames, 1000);
        EXPECT_TRUE(flyingChips->empty());
        EXPECT_TRUE(f->x > 1024 || f->x < 0 || f->y > 768 || f->y < 0);
        EXPECT_FALSE(chip(1, c));
        EXPECT_FALSE(carried->_flyingChip);
        EXPECT_EQ(hits(1, c), dontMatch == 0 ? 1 : 0);
        EXPECT_GT(particlesList->count(), 0);  // its sparks
    }
}

TEST_F(FlyingChipTest, AFallingChipNeverReleasesOrHitsItsCell) {
    const TChipPtr carried = chip(1, 0);
    auto f = suck(1, 0, 1, 1, 0);
    f->spec = 2;
    f->vr = -1;
    EXPECT_LT(update(1000), 1000);
    EXPECT_TRUE(flyingChips->empty());
    EXPECT_GT(f->y, 800);
    EXPECT_EQ(chip(1, 0), carried);  // still on its cell
    EXPECT_EQ(hits(1, 0), 0);
}

TEST_F(FlyingChipTest, ANewListLetsTheChipsOfDroppedFlightsGo) {
    const TChipPtr carried = chip(0, 0);
    suck(0, 0, 1, 1, 5000);
    newFlyingChips();
    EXPECT_TRUE(flyingChips->empty());
    EXPECT_FALSE(carried->_flyingChip);
    EXPECT_EQ(chip(0, 0), carried);
}

}  // namespace
