/*
 * Checks the tiles that fly onto or off the board along a curve. The tests cover how progress
 * grows and when the tile is released, where the control point lands, start delays, removal while
 * the list is being walked, and the fade and turn drawn on the way in. Tiles are driven either one
 * at a time by update or all together by _updateFlyingTiles, and they are matched to their cell
 * through the cell's _flyingTile.
 */
#include "BoardEffectsFixture.h"

using effectstest::BoardEffectsFixture;

namespace {
// Builds a one-cell picture of side size, with every RGBA byte set to 200 and the handle centred
// by midHandle.
platform::ImagePtr effectsPicture(int size) {
    auto img = std::make_shared<platform::Image>();
    img->cellW = size;
    img->cellH = size;
    platform::Pixmap p;
    p.w = size;
    p.h = size;
    p.rgba.assign(static_cast<size_t>(size * size * 4), 200);
    img->cells.push_back(p);
    img->midHandle();
    return img;
}
}  // namespace

namespace {

class FlyingTileTest : public BoardEffectsFixture {};

TEST_F(FlyingTileTest, ReleasedExactlyOneUpdateAfterProgressFirstReachesOne) {
    bindSmall();
    struct Case {
        float speed, delta;
        int reach;  // the update in which per first reaches 1
    };
    // The cases fit a per-update step of speed times delta, with progress capped at 1. For
    // example, 0.25 × 1 takes 4 updates, 0.3 × 3 = 0.9 reaches 1 in update 2, 0.1 × 2.5 = 0.25
    // takes 4 updates, and 0.0625 × 1 takes 16.
    for (const Case& k : {Case{0.25f, 1, 4}, Case{0.3f, 3, 2}, Case{0.1f, 2.5f, 4}, Case{0.0625f, 1, 16}}) {
        SCOPED_TRACE(k.speed);
        resetLists();
        delta = k.delta;
        auto t = cell(0, 0);
        auto f = createFlyingTile(t);
        f->setFlyingIn(100, 50);
        f->speed = k.speed;
        int reached = 0;
        for (int n = 1; n <= 40 && flyingTiles->contains(f); ++n) {
            f->update();
            EXPECT_LE(f->per, 1.0f);
            // In the update where progress first hits 1, the tile is still linked to its cell and
            // sits on the cell's centre. The release comes only one update later.
            if (f->per == 1.0f && reached == 0) {
                reached = n;
                EXPECT_EQ(t->_flyingTile, f);  // still flying, drawn at its end
                EXPECT_FLOAT_EQ(f->x, t->dim->x);
                EXPECT_FLOAT_EQ(f->y, t->dim->y);
            } else if (reached != 0) {
                EXPECT_EQ(n, reached + 1);
                EXPECT_FALSE(t->_flyingTile);
                EXPECT_FALSE(flyingTiles->contains(f));
            }
        }
        EXPECT_EQ(reached, k.reach);
    }
}

TEST_F(FlyingTileTest, SimpleFlyInSwingsBeyondAStartBelowOrRightOfTheCell) {
    bindSmall();
    auto t = cell(0, 0);
    auto f = createFlyingTile(t);
    // From above-left, the control point is the midpoint, half of (-100, -60). From below-right,
    // it lies beyond the start at 1.5 times the offset.
    f->setFlyInSimple(-100, -60);  // above and left: the midpoint
    EXPECT_FLOAT_EQ(f->mx, t->dim->x - 50);
    EXPECT_FLOAT_EQ(f->my, t->dim->y - 30);
    f->setFlyInSimple(100, 60);  // below and right: beyond the start
    EXPECT_FLOAT_EQ(f->mx, t->dim->x + 150);
    EXPECT_FLOAT_EQ(f->my, t->dim->y + 90);
    // Flying out sets reverse to 1 and puts the control point at x 0 on the cell's own row.
    f->setFlyingOut(0, 900);
    EXPECT_EQ(f->reverse, 1.0f);
    EXPECT_FLOAT_EQ(f->mx, 0);
    EXPECT_FLOAT_EQ(f->my, t->dim->y);
}

TEST_F(FlyingTileTest, WaitsForItsStartTimeAndRemovalDuringTheWalkSkipsNone) {
    bindSmall();
    std::vector<TFlyingTilePtr> all;
    for (int c = 0; c < 3; ++c) {
        auto f = createFlyingTile(cell(0, c));
        f->setFlyingIn(0, 0);
        // The middle tile at speed 1 finishes in its first update, while its neighbours at 0.5
        // need two.
        f->speed = c == 1 ? 1.0f : 0.5f;
        all.push_back(f);
    }
    // The third tile's start is 100 ms away, so it must stay at progress 0 until then.
    all[2]->startTime = hb->clockMs + 100;
    _updateFlyingTiles();
    EXPECT_EQ(all[2]->per, 0.0f);
    EXPECT_EQ(all[1]->per, 1.0f);
    // Removing the middle tile during the walk must not skip the element after it. The first tile
    // still reaches 1, and the third is still checked and keeps waiting.
    _updateFlyingTiles();  // the middle one leaves; its neighbours still advance
    EXPECT_FALSE(flyingTiles->contains(all[1]));
    EXPECT_EQ(all[0]->per, 1.0f);
    tick(101);
    _updateFlyingTiles();
    // Only the third tile is left: the first was released in this update, one update after it
    // reached 1.
    EXPECT_EQ(all[2]->per, 0.5f);
    EXPECT_EQ(flyingTiles->count(), 1);
}

TEST_F(FlyingTileTest, FlightInFadesInAndTurnsUprightWhileTheChipTurnsTheOtherWay) {
    bindSmall();
    auto t = cell(0, 0);
    // Tile data and chip data are copied before their pictures are changed, so the new gfx belongs
    // to this cell alone.
    t->td = std::make_shared<TTileData>(*t->td);
    t->td->gfx = effectsPicture(20);
    t->chip->cd = std::make_shared<TChipData>(*t->chip->cd);
    t->chip->cd->gfx = effectsPicture(10);
    auto f = createFlyingTile(t);
    f->setFlyingIn(0, 0);
    // With rot 90, the tile starts turned 90 and invisible, and the chip starts at 450. At the end
    // the tile is at 360 and fully shown, and the chip is at 0, so the two turn in opposite
    // directions.
    f->rot = 90;
    f->countPosition();
    auto draws = [&] {
        hb->frameCalls.clear();
        f->draw();
        std::vector<platform::DrawCall> out;
        for (const auto& c : hb->frameCalls)
            if (c.kind == platform::DrawCall::Image) out.push_back(c);
        return out;
    };
    auto start = draws();
    ASSERT_EQ(start.size(), 3u);  // tile, chip shadow, chip
    EXPECT_EQ(start[0].state.alpha, 0.0f);
    EXPECT_FLOAT_EQ(start[0].state.rotation, 90);
    EXPECT_FLOAT_EQ(start[2].state.rotation, 450);
    f->per = 1;
    f->countPosition();
    auto end = draws();
    ASSERT_EQ(end.size(), 3u);
    EXPECT_EQ(end[0].state.alpha, 1.0f);
    EXPECT_FLOAT_EQ(end[0].state.rotation, 360);
    EXPECT_FLOAT_EQ(end[2].state.rotation, 0);
    // The chip's shadow, the middle of the three image draws, is drawn black at alpha 0.4.
    EXPECT_FLOAT_EQ(end[1].state.alpha, 0.4f);
    EXPECT_EQ(end[1].state.r, 0);
    EXPECT_FLOAT_EQ(end[2].x, t->dim->x);
}

}  // namespace
