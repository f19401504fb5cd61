// The world map's life: cars driving their route tables, the clouds, the
// rainbow, the flames and the birds, over the headless backend's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/DeltaTime.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Random.h"
#include "play/EffectsFixture.h"
#include "play/effects/Particle.h"
#include "support/DrawState.h"
#include "world/BirdChar.h"
#include "world/CharAnimData.h"
#include "world/Mapa.h"

namespace {

using effectstest::picture;

// Each test gets the headless backend with its clock at 10000 ms, a frame step of exactly 1, an
// empty particle list and the five car routes built by setupCarsRoutes. The global delta and
// particlesList are saved here and put back in TearDown, so a test can change them freely.
class MapLifeTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        hb->clockMs = 10000;
        savedDelta = delta;
        // With delta at 1, each update advances a car by exactly its segment's speed: 0.25 per
        // call in the stepping test.
        delta = 1.0f;
        savedParticles = particlesList;
        // A fresh list lets the flame test count only its own bursts, 40 per call.
        particlesList = std::make_shared<TParticleList>();
        testsupport::resetDrawState();
        map.setupCarsRoutes();
    }
    void TearDown() override {
        delta = savedDelta;
        particlesList = savedParticles;
    }
    // The images drawn so far whose picture is img.
    std::vector<platform::DrawCall> drawsOf(const platform::ImagePtr& img) const {
        // frameCalls keeps every call in the order drawn, so back() of the result is the latest
        // draw of that picture.
        std::vector<platform::DrawCall> out;
        for (const auto& c : hb->frameCalls)
            if (c.image == img) out.push_back(c);
        return out;
    }

    platform::HeadlessBackend* hb = nullptr;
    float savedDelta = 1;
    TParticleListPtr savedParticles;
    TMapa map;
};

TEST_F(MapLifeTest, RouteTablesFormChainedSegments) {
    ASSERT_EQ(map.routes.count(), 5);
    // Route 3 is the only one with four segments. The starting-car test relies on that count.
    const int segments[5] = {5, 5, 4, 5, 5};
    for (int r = 1; r <= 5; r++) {
        auto route = map.routes.at(r);
        EXPECT_EQ(route->id, r);
        auto parts = route->parts.toVector();
        ASSERT_EQ(static_cast<int>(parts.size()), segments[r - 1]) << "route " << r;
        for (size_t k = 0; k < parts.size(); k++) {
            EXPECT_EQ(parts[k]->id, static_cast<int>(k) + 1);
            EXPECT_FALSE(parts[k]->frames.empty());
            for (int f : parts[k]->frames) EXPECT_TRUE(f >= 0 && f < TCar::kHeadings);
            // The first segment has no predecessor to chain from.
            if (k == 0) continue;
            // Each segment starts where the one before ends, at the same scale.
            EXPECT_EQ(parts[k]->x1, parts[k - 1]->x2) << r << "/" << k + 1;
            EXPECT_EQ(parts[k]->y1, parts[k - 1]->y2) << r << "/" << k + 1;
            EXPECT_EQ(parts[k]->startScale, parts[k - 1]->endScale) << r << "/" << k + 1;
        }
    }
    // A straight segment's control point is the midpoint with halves truncated toward zero.
    auto straight = map.routes.at(2)->parts.first();
    EXPECT_EQ(straight->mx, 883);
    EXPECT_EQ(straight->my, 349);
    // A copy shares the segments in a list of its own.
    auto copy = map.routes.at(1)->Copy();
    // Equal pointers mean the copy holds the same segment objects. Dropping one from the copy's
    // list must leave the original's five.
    EXPECT_EQ(copy->parts.first(), map.routes.at(1)->parts.first());
    copy->parts.removeFirst();
    EXPECT_EQ(map.routes.at(1)->parts.count(), 5);
}

TEST_F(MapLifeTest, CarStepsThroughSegmentFramesAndKeepsTheEndOneFrame) {
    auto route = std::make_shared<TRoute>();
    route->id = 1;
    // The first segment curves from 0 to 100 in x through a control x of 50, at 0.25 per frame,
    // with four headings, scaling from 1 down to 0.5. The curve position and scale are checked
    // below at 1.25.
    route->parts.addLast(map.CreateRoutePart(1, 0, 0, 100, 0, 50, 40, 0.25f, {1, 2, 3, 4}, 1, 0.5f));
    route->parts.addLast(map.CreateRoutePart(2, 100, 0, 100, 100, -2500, 0, 0.5f, {9}, 0.5f, 0.5f));
    auto car = map.CreateCar(3, route);
    struct Step { float per; int dir; int bylo; bool onFirst; };
    // per after the frame, heading shown, bylo, still on the first segment.
    const Step steps[] = {{0.25f, 1, 0, true}, {0.5f, 2, 0, true}, {0.75f, 3, 0, true}, {1.0f, 4, 0, true},
                          {1.0f, 4, 1, true},   {1.0f, 4, 1, false}};
    int frame = 0;
    for (const Step& s : steps) {
        car->update();
        frame++;
        EXPECT_FLOAT_EQ(car->per, s.per) << "frame " << frame;
        EXPECT_EQ(car->dir, s.dir) << "frame " << frame;
        EXPECT_EQ(car->bylo, s.bylo) << "frame " << frame;
        EXPECT_EQ(car->actPart && car->actPart->id == 1, s.onFirst) << "frame " << frame;
    }
    // The dropping frame drew the car once more a step beyond the end point.
    EXPECT_FLOAT_EQ(car->x, quadPoint(0, 50, 100, 1.25f));
    // Scale is taken along the same overshoot: 1 + (0.5 - 1) * 1.25 = 0.375.
    EXPECT_FLOAT_EQ(car->scale, 1 + (0.5f - 1) * 1.25f);
    // The next frame starts the straight segment and moves at once.
    car->update();
    EXPECT_EQ(car->actPart->id, 2);
    // The second segment's speed is 0.5, so a single step already reaches its middle. x stays at
    // 100 and y reaches 50.
    EXPECT_FLOAT_EQ(car->per, 0.5f);
    EXPECT_FLOAT_EQ(car->x, 100);
    EXPECT_FLOAT_EQ(car->y, 50);
    EXPECT_EQ(car->dir, 9);
    // Three more steps: per reaches 1, the end is held, then the segment drops, which leaves no
    // current segment.
    for (int i = 0; i < 3; i++) car->update();
    EXPECT_FALSE(car->actPart);
    EXPECT_TRUE(map.carsList.contains(car));
    // Route run out: the car leaves the list on its next step.
    car->update();
    EXPECT_FALSE(map.carsList.contains(car));
}

TEST_F(MapLifeTest, CarsDriveEveryRouteToItsEndAndLeave) {
    for (int r = 1; r <= 5; r++) {
        auto route = map.routes.at(r);
        auto parts = route->parts.toVector();
        auto car = map.CreateCar(0, route->Copy());
        float least = 0;
        // The least frame count is the sum of 1 / speed over the segments. For example, two
        // segments at 0.25 and 0.5 give 4 + 2 = 6.
        for (const auto& p : parts) least += 1 / p->speed;
        int frames = 0;
        float lastX = 0, lastY = 0;
        while (map.carsList.contains(car) && frames < 100000) {
            car->update();
            frames++;
            // The position is recorded only while on a segment, so the overshoot drawn on a
            // dropping step does not count as the end point.
            if (car->actPart) {
                lastX = car->x;
                lastY = car->y;
            }
        }
        // Each segment takes its 1 / speed frames and at most two more.
        EXPECT_GE(frames, static_cast<int>(least)) << "route " << r;
        // The upper bound allows the held frame and the dropping frame per segment, plus two for
        // leaving the list.
        EXPECT_LE(frames, static_cast<int>(least) + 2 * static_cast<int>(parts.size()) + 2) << "route " << r;
        const auto& end = *parts.back();
        EXPECT_NEAR(lastX, end.x2, 3) << "route " << r;
        EXPECT_NEAR(lastY, end.y2, 3) << "route " << r;
        EXPECT_EQ(car->dir, end.frames.back());
    }
}

TEST_F(MapLifeTest, CarLeavingDuringTheDrawWalkDoesNotStopTheOthers) {
    // The next-car deadline is moved far ahead, so this walk adds no car and the count afterwards
    // is exactly the two survivors.
    map.nextCar = hb->clockMs + 100000;
    auto leaving = map.CreateCar(0, std::make_shared<TRoute>());  // no segment: leaves at once
    auto a = map.CreateCar(1, map.routes.at(1)->Copy());
    auto b = map.CreateCar(2, map.routes.at(2)->Copy());
    // A single walk must both remove the leaving car and still update a and b. Each of them shows
    // per above 0.
    map._drawCars();
    EXPECT_FALSE(map.carsList.contains(leaving));
    EXPECT_EQ(map.carsList.count(), 2);
    EXPECT_GT(a->per, 0);
    EXPECT_GT(b->per, 0);
}

TEST_F(MapLifeTest, TrafficAddsCarsOnItsDeadlineWithoutRepeatingARoute) {
    // Preparing starts three cars and sets the next deadline 2, 3 or 4 seconds ahead of the clock.
    map._prepareCars();
    ASSERT_EQ(map.carsList.count(), 3);
    const int wait = map.nextCar - hb->clockMs;
    EXPECT_TRUE(wait == 2000 || wait == 3000 || wait == 4000) << wait;
    // The first starting car is on its route's first segment.
    EXPECT_EQ(map.carsList.first()->actPart->id, 1);
    // A second prepare with three cars already running adds none.
    map._prepareCars();
    EXPECT_EQ(map.carsList.count(), 3);

    // A long absence brings one car, not one per missed interval.
    hb->clockMs += 60000;
    // Sixty seconds late, one draw adds one car. The next draw adds none, so the deadline no
    // longer lies in the past.
    map._drawCars();
    EXPECT_EQ(map.carsList.count(), 4);
    map._drawCars();
    EXPECT_EQ(map.carsList.count(), 4);

    // Starting from lastRoute, forty draws in a row never return the route just used.
    int last = map.lastRoute;
    for (int i = 0; i < 40; i++) {
        auto route = map.GetRandomRoute();
        EXPECT_NE(route->id, last);
        last = route->id;
    }
}

TEST_F(MapLifeTest, StartingCarsMoveOffASegmentAnotherCarHolds) {
    auto first = map.CreateCar(0, map.routes.at(3)->Copy());
    // Randomize places each car on a segment of its own route copy. The first car takes segment 1
    // and the second, clashing with it, takes 2.
    first->Randomize();
    auto second = map.CreateCar(0, map.routes.at(3)->Copy());
    second->Randomize();
    auto third = map.CreateCar(0, map.routes.at(3)->Copy());
    third->Randomize();
    EXPECT_EQ(first->actPart->id, 1);
    EXPECT_EQ(second->actPart->id, 2);
    // Two clashes: the third segment is taken untested.
    EXPECT_EQ(third->actPart->id, 3);
    // The copy keeps only the segments after the current one. Of route 3's four segments, only the
    // fourth is left.
    EXPECT_EQ(third->actRoute->parts.count(), 1);
    EXPECT_TRUE(first->per >= 0 && first->per < 1);
}

TEST_F(MapLifeTest, CloudsDriftAndWrapOrSweepTheirArc) {
    // Slots 2 and 0 get test pictures 100 and 40, and 120 and 60, in size. The widths set how far
    // a wrapped cloud reappears.
    TMapCloud::image[2] = picture(100, 40);
    TMapCloud::image[0] = picture(120, 60);
    auto drift = CreateMapCloud(2, 1073, 660);
    EXPECT_TRUE(drift->ax >= 0.1f && drift->ax < 0.5f);
    // ax is fixed at 1 so each draw moves the cloud exactly one unit.
    drift->ax = 1;
    drift->draw();
    // 1073 + 1 = 1074 equals 1024 + 50, which is not beyond it, so there is no wrap yet.
    EXPECT_FLOAT_EQ(drift->x, 1074);  // not past 1024 + 50 yet
    drift->draw();
    EXPECT_FLOAT_EQ(drift->x, -100);  // reappears a whole width off the left edge
    // The wrap happens before drawing, so the picture is already drawn at -100.
    EXPECT_FLOAT_EQ(drawsOf(TMapCloud::image[2]).back().x, -100);

    struct Case { float from, after; };
    // Starting below 65 or at 110.5, the arc restarts at 65 and then steps 0.01. Inside the range,
    // 100 simply becomes 100.01.
    const Case cases[] = {{10, 65.01f}, {110.5f, 65.01f}, {100, 100.01f}};
    for (const Case& c : cases) {
        auto sweep = CreateMapCloud(0, 0, 140);
        sweep->x = c.from;
        sweep->draw();
        EXPECT_NEAR(sweep->x, c.after, 1e-4) << c.from;
    }
    auto top = CreateMapCloud(0, 0, 0);
    top->x = 89.99f;
    hb->frameCalls.clear();
    top->draw();
    const auto call = drawsOf(TMapCloud::image[0]).back();
    // x here is a place on the arc, not a screen position. One step from 89.99 draws the cloud
    // near 512, 100, turned 15.
    EXPECT_NEAR(call.x, 512, 0.5);
    EXPECT_NEAR(call.y, 100, 0.5);
    EXPECT_NEAR(call.state.rotation, 15, 1e-3);
    // The static images are cleared so that no later test draws with these test pictures.
    TMapCloud::image = {};
}

TEST_F(MapLifeTest, RainbowSwellsAndFadesFromItsFloor) {
    map.tecza = picture(300, 150);
    // The first draw sets the swell target to 1. It draws twice: once at alpha 0.3, then
    // brightened with the Light blend.
    map._drawRainbow();
    EXPECT_EQ(map.dRainbowA, 1);
    auto calls = drawsOf(map.tecza);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(calls[0].state.alpha, 0.3f);
    EXPECT_EQ(calls[1].state.blend, platform::Blend::Light);
    // 100 frames up (one more where the sum of steps falls a hair short), then the target flips.
    int frames = 0;
    while (map.dRainbowA == 1 && frames < 200) {
        map._drawRainbow();
        frames++;
    }
    EXPECT_TRUE(frames == 100 || frames == 101) << frames;
    EXPECT_EQ(map.rainbowA, 1);
    // At the top of the swell, the last draw of the picture has alpha 0.1.
    EXPECT_NEAR(drawsOf(map.tecza).back().state.alpha, 0.1f, 1e-5);
    // Drawing the rainbow leaves the blend at Alpha for whatever is drawn next.
    EXPECT_EQ(platform::drawState().blend, platform::Blend::Alpha);
}

TEST_F(MapLifeTest, FlamesBurstOnlyWhenLitAndAtMostEvery15Ms) {
    map._xx = {791, 839, 939, 933, 884, 992, 852, 863, 933, 783};
    map._yy = {101, 133, 159, 89, 95, 140, 70, 116, 89, 94};
    // nextPart lies far behind the clock, so only showFire decides whether the first call bursts.
    map.nextPart = 5;
    map._updateFire();
    EXPECT_TRUE(particlesList->empty());
    EXPECT_EQ(map.nextPart, 5);
    map.showFire = 1;
    map._updateFire();
    EXPECT_EQ(particlesList->count(), 40);
    EXPECT_EQ(map.nextPart, hb->clockMs + 15);
    hb->clockMs += 15;
    map._updateFire();
    // At exactly nextPart nothing bursts. A burst needs the clock strictly past it, as the extra 1
    // ms shows.
    EXPECT_EQ(particlesList->count(), 40);
    hb->clockMs += 1;
    map._updateFire();
    EXPECT_EQ(particlesList->count(), 80);
}

class BirdTest : public MapLifeTest {
protected:
    // The global animation sets are replaced by one bird set of six 92 x 92 frames, so the bird
    // factory finds only this set.
    void SetUp() override {
        MapLifeTest::SetUp();
        saved = TCharAnimData::animDatas;
        TCharAnimData::animDatas.clear();
        birdSet = std::make_shared<TCharAnimData>();
        birdSet->id = CharAnim::Bird;
        for (int i = 0; i < 6; i++) birdSet->img.push_back(picture(92, 92));
        TCharAnimData::animDatas.addLast(birdSet);
    }
    void TearDown() override {
        TCharAnimData::animDatas = saved;
        MapLifeTest::TearDown();
    }
    platform::TList<TCharAnimData> saved;
    TCharAnimDataPtr birdSet;
};

TEST_F(BirdTest, FactoryPlacesBirdsByDirectionWithAGreyTint) {
    struct Case { int side; float x; };
    for (const Case& c : {Case{-1, 1100}, Case{1, -100}, Case{0, 0}}) {
        // Side -1 starts the bird at 1100 and side 1 at -100. Side 0 starts it at 0. The tint is
        // one grey value from 100 to 150.
        auto bird = CreateBirdChar(0.3f, c.side, 0.4f, 77);
        EXPECT_EQ(bird->x, c.x);
        EXPECT_EQ(bird->y, 77);
        EXPECT_EQ(bird->ad, birdSet);
        EXPECT_EQ(bird->frameTime, 100);
        EXPECT_TRUE(bird->r >= 100 && bird->r <= 150);
        EXPECT_TRUE(bird->r == bird->g && bird->g == bird->b);
    }
}

TEST_F(BirdTest, BirdFlapsOnTheClockAndWrapsOutOfSight) {
    auto bird = CreateBirdChar(0.25f, -1, 0.5f, 60);
    bird->update();
    EXPECT_EQ(bird->actFrame, 1);  // the first update changes the frame at once
    // x moves by the third argument per frame, so 1100 - 0.5 = 1099.5. A leftward bird's scale is
    // negated.
    EXPECT_FLOAT_EQ(bird->x, 1099.5f);
    EXPECT_FLOAT_EQ(bird->scale, -0.25f);
    bird->update();
    EXPECT_EQ(bird->actFrame, 1);  // not yet 100 ms
    for (int i = 0; i < 5; i++) {
        hb->clockMs += 101;
        bird->update();
    }
    // Starting from frame 1, five changes run 2, 3, 4, 5, then back to 0.
    EXPECT_EQ(bird->actFrame, 0);  // past the sixth frame, back to the first
    bird->x = -199.6f;
    bird->update();
    // -199.6 - 0.5 passes -200, so the bird reappears at 1200. The rightward case mirrors this:
    // 1199.8 + 0.5 passes 1200 and wraps to -200.
    EXPECT_FLOAT_EQ(bird->x, 1200);
    bird->side = 1;
    bird->x = 1199.8f;
    bird->update();
    EXPECT_FLOAT_EQ(bird->x, -200);

    hb->frameCalls.clear();
    bird->draw();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    const auto& s = hb->frameCalls[0].state;
    // After the side changes to 1 the drawn scale is positive, at alpha 0.9, tinted with the
    // bird's grey.
    EXPECT_FLOAT_EQ(s.scaleX, 0.25f);
    EXPECT_FLOAT_EQ(s.alpha, 0.9f);
    EXPECT_EQ(s.r, bird->r);

    // Held back until its start time: no move, no frame, no drawing.
    bird->startTime = hb->clockMs + 1000;
    const float x = bird->x;
    const int frame = bird->actFrame;
    hb->clockMs += 500;
    bird->update();
    hb->frameCalls.clear();
    bird->draw();
    EXPECT_EQ(bird->x, x);
    EXPECT_EQ(bird->actFrame, frame);
    EXPECT_TRUE(hb->frameCalls.empty());
}

TEST_F(BirdTest, EveryVisitMakesFourCloudsAndFourBirdsButKeepsTheCars) {
    map.prepare();
    ASSERT_EQ(map.myClouds.count(), 4);
    const int images[4] = {0, 1, 2, 4};
    // The four clouds use images 0, 1, 2 and 4, and the third sits at y 660.
    for (int i = 0; i < 4; i++) EXPECT_EQ(map.myClouds.at(i + 1)->n, images[i]);
    EXPECT_EQ(map.myClouds.at(3)->y, 660);
    struct Case { TBirdCharPtr bird; float side; int lo, hi; };
    const Case cases[] = {{map.bird1, -1, 30, 60}, {map.bird2, 1, 80, 100}, {map.bird3, -1, 130, 140},
                          {map.bird4, 1, 160, 180}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.bird);
        EXPECT_EQ(c.bird->side, c.side);
        EXPECT_TRUE(c.bird->y >= static_cast<float>(c.lo) && c.bird->y <= static_cast<float>(c.hi)) << c.bird->y;
    }
    EXPECT_EQ(map.carsList.count(), 3);
    auto before = map.bird1;
    // A second visit replaces the birds with new ones but starts no extra cars beyond the three.
    map.prepare();
    EXPECT_NE(map.bird1, before);
    EXPECT_EQ(map.carsList.count(), 3);
}

}  // namespace
