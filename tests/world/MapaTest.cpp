// The world map's district hit test, its level choice over profile records,
// and the level picker's availability, padlocks and layout per stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

#include "framework/Ending.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "player/profile/ProfileStage.h"
#include "player/profile/QuestCatalogue.h"
#include "support/Restore.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "world/LevelCatalogue.h"
#include "world/LevelManager.h"
#include "world/Mapa.h"
#include "world/MapCloud.h"
#include "world/StagePosition.h"
#include "world/StageView.h"

namespace {

// Scans row y from `from` to `to` inclusive and returns each x that pointInPoly counts as inside,
// so a test can compare a whole row of the hit test with one literal vector.
std::vector<int> rowInside(const std::vector<int>& xs, const std::vector<int>& ys, int y, int from, int to) {
    std::vector<int> inside;
    for (int x = from; x <= to; x++)
        if (pointInPoly(x, y, xs, ys)) inside.push_back(x);
    return inside;
}

// The hit test is half-open: points on the left edge x 0 or the top edge y 0 are outside, and
// those on the right edge x 10 or the bottom edge y 10 are inside. So of the four corners only
// (10, 10) counts, and one step beyond the square, at 11, is outside again.
TEST(StagePositionTest, SquareKeepsItsRightAndBottomEdgesOnly) {
    const std::vector<int> xs{0, 10, 10, 0}, ys{0, 0, 10, 10};
    struct Case { int x, y, inside; };
    const Case cases[] = {{5, 5, 1}, {0, 5, 0}, {5, 0, 0}, {10, 5, 1}, {5, 10, 1},
                          {0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 1}, {11, 5, 0}, {5, 11, 0}};
    for (const Case& c : cases) EXPECT_EQ(pointInPoly(c.x, c.y, xs, ys), c.inside) << c.x << "," << c.y;
}

// Row y 2 through the triangle (0,0), (10,3), (0,6) holds x 1 to 7. Listing the same corners the
// other way round gives only 1 to 6, so the result at an edge depends on the order in which the
// points are stored.
TEST(StagePositionTest, TriangleCrossingIsTruncatedFromTheLaterPoint) {
    EXPECT_EQ(rowInside({0, 10, 0}, {0, 3, 6}, 2, -5, 15), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(rowInside({0, 10, 0}, {6, 3, 0}, 2, -5, 15), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Two points: one segment counted from both ends.
    EXPECT_EQ(rowInside({0, 10}, {0, 3}, 2, -5, 15), (std::vector<int>{7}));
    // An outline with no points, or with a single point, has no edges to cross, so nothing is
    // inside it.
    EXPECT_TRUE(rowInside({}, {}, 0, -5, 5).empty());
    EXPECT_TRUE(rowInside({3}, {3}, 3, -5, 5).empty());
    // A region wound twice is outside.
    const std::vector<int> bowX{0, 20, 20, 0, 0, 10, 10, 0}, bowY{0, 0, 20, 20, 5, 5, 15, 15};
    EXPECT_EQ(pointInPoly(15, 10, bowX, bowY), 1);
}

// The outline file gives a count `i` and numbered points. point2 is absent here and comes back as
// (0, 0), while -2.5 and 4.9 become -2 and 4, truncated toward zero rather than rounded.
TEST(StagePositionTest, FileReadsTruncatedPointsAndMissingFileIsEmpty) {
    testsupport::TempDir dir;
    const std::string path = dir.path.string() + "/poly.dat";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadFromFile reads it.
    std::ofstream(path) << "poly {\n\ti = 3\n\tpoint1 = -2.5, 4.9\n\tpoint3 = 7, 8\n}\n";
    TStagePosition outline;
    outline.loadFromFile(path);
    EXPECT_EQ(outline.polyX, (std::vector<int>{-2, 0, 7}));
    EXPECT_EQ(outline.polyY, (std::vector<int>{4, 0, 8}));
    // Loading a file that does not exist, right after a good load, leaves the outline empty: the
    // earlier points are not kept, and an empty outline contains no point.
    outline.loadFromFile(dir.path.string() + "/missing.dat");
    EXPECT_TRUE(outline.polyX.empty());
    EXPECT_EQ(pointInPoly(0, 0, outline.polyX, outline.polyY), 0);
}

// Five stages of `normal` levels followed by `extra` additional ones, with a
// profile standing at a new quest.
class MapChoiceTest : public testing::Test {
protected:
    // Each global that the map code reads is saved here before it is pointed at this fixture's own
    // objects, and TearDown puts each one back, so no test leaves its objects behind for the next.
    void SetUp() override {
        savedCatalogue = questCatalogue;
        savedManager = levelManager;
        savedProfiles = profileManager;
        savedView = stageView;
        savedMapa = mapa;
        // The picker saves on opening; nothing of these tests reaches a disk.
        setSaveStep(SaveStep::Profiles, [] {});
        setSaveStep(SaveStep::PlayLog, [] {});
        // Each stage gets levels with ids 1 to 6: `ile` is 4 normal levels and `ileAdd` is 6 in
        // all, so levels 5 and 6 are marked additional.
        for (int id = 1; id <= 5; id++) {
            auto s = std::make_shared<TStageData>();
            s->id = id;
            s->ile = 4;
            s->ileAdd = 6;
            for (int k = 1; k <= 6; k++) {
                auto l = std::make_shared<TLevelData>();
                l->id = k;
                l->url = "data/none/" + std::to_string(id) + "-" + std::to_string(k) + ".lvl";
                l->additional = k > 4 ? 1 : 0;
                s->levels.push_back(l);
            }
            manager.stages.push_back(s);
        }
        // The quest catalogue is built from the manager once the stages are in place; tests that
        // later change the manager's levels rebuild it.
        catalogue = questCatalogueOf(manager);
        questCatalogue = &catalogue;
        levelManager = &manager;
        profiles.profile = std::make_shared<TProfile>();
        profileManager = &profiles;
        stageView = &view;
        mapa = &map;
        // At the start only stage 1 has a profile record, and that is what leaves it the one open
        // district.
        p().getProfileStageData_WithCreation(1);
    }
    void TearDown() override {
        questCatalogue = savedCatalogue;
        levelManager = savedManager;
        profileManager = savedProfiles;
        stageView = savedView;
        mapa = savedMapa;
    }
    TProfile& p() { return *profiles.profile; }
    // Makes the stage record before the level record and stores the stars on the level. A win with
    // 0 stars still leaves a record, which the tests treat as a played level without stars.
    void win(int stage, int level, int stars) {
        p().getProfileStageData_WithCreation(stage);
        p().getProfileLevelData_WithCreation(stage, level)->stars = stars;
    }
    void winAll(int stage, int count, int stars) {
        for (int l = 1; l <= count; l++) win(stage, l, stars);
    }

    TLevelManager manager;
    TFixedQuestCatalogue catalogue;
    TProfileManager profiles;
    TStageView view;
    TMapa map;
    TQuestCatalogue* savedCatalogue = nullptr;
    TLevelManager* savedManager = nullptr;
    TProfileManager* savedProfiles = nullptr;
    TStageView* savedView = nullptr;
    TMapa* savedMapa = nullptr;
};

TEST_F(MapChoiceTest, PlayPicksUnplayedBeforeFewStarsAndUnlocksTheNextStage) {
    // With no level played yet, play picks stage 1, level 1, sets the result to MAIN-GAME and sets
    // dFade to 1.
    map.goPlay();
    EXPECT_EQ(p().nrStageu, 1);
    EXPECT_EQ(p().nrLevelu, 1);
    EXPECT_EQ(map.wynik, "MAIN-GAME");
    EXPECT_EQ(map.dFade, 1);

    // Stage 1 passed with poor stars: stage 2's level 1 comes first, and its record is made.
    winAll(1, 4, 1);
    // Unplayed levels come before poorly starred ones, so stage 2's first level beats replaying
    // stage 1's one-star levels.
    map.goPlayWithoutAdditional();
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 1);
    EXPECT_TRUE(p().getProfileStageData(2));

    // With additional levels taken up, stage 1 goes on into them.
    p().getProfileStageData(1)->additionalStart = 1;
    // Once additionalStart is set, stage 1's first additional level, 5, is an unplayed level in an
    // earlier stage, so it is chosen before anything in stage 2.
    map.goPlay();
    EXPECT_EQ(p().nrStageu, 1);
    EXPECT_EQ(p().nrLevelu, 5);
}

TEST_F(MapChoiceTest, AllWonPicksFewestStarsThenKeepsTheCurrentLevel) {
    // Every normal level of all five stages is first won with 3 stars, then three are lowered: the
    // 0-star level (3, 3) is picked over (3, 2) with 2 stars and (4, 1) with 1, since it has the
    // fewest.
    for (int s = 1; s <= 5; s++) winAll(s, 4, 3);
    win(3, 2, 2);
    win(3, 3, 0);
    win(4, 1, 1);
    map.goPlayWithoutAdditional();
    EXPECT_EQ(p().nrStageu, 3);
    EXPECT_EQ(p().nrLevelu, 3);

    win(3, 3, 3);
    win(3, 2, 3);
    win(4, 1, 3);
    // With nothing unplayed and nothing under 3 stars, the choice keeps the level the profile
    // already stands on, here (2, 4).
    p().nrStageu = 2;
    p().nrLevelu = 4;
    map.goPlayWithoutAdditional();
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 4);
    EXPECT_EQ(map.wynik, "MAIN-GAME");
}

TEST_F(MapChoiceTest, StageWonPastItsLevelsIsNotReportedAsPlayable) {
    // Additional levels declined, yet all six won in the picker: the record
    // count points past the stage's last level, so the search goes on.
    for (int s = 1; s <= 5; s++) winAll(s, 4, 3);
    winAll(1, 6, 3);
    win(2, 2, 1);
    // The current position is set to (4, 2) so the test can show that FindUnplayedLevel, finding
    // nothing in stage 1, returns 0 and leaves it untouched.
    p().nrStageu = 4;
    p().nrLevelu = 2;
    EXPECT_EQ(map.FindUnplayedLevel(1), 0);
    EXPECT_EQ(p().nrStageu, 4);
    EXPECT_EQ(p().nrLevelu, 2);
    // So "play" falls through to the poorly starred level.
    map.goPlay();
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 2);
}

TEST_F(MapChoiceTest, ThereIsNo3StarLevelTakesTheProfileOrder) {
    winAll(1, 4, 3);
    win(2, 1, 2);
    win(2, 2, 0);
    // The first level under 3 stars in profile order wins: (2, 1) with 2 stars is taken although
    // (2, 2) has 0.
    EXPECT_EQ(map.thereIsNo3StarLevel(), 1);
    EXPECT_EQ(p().nrStageu, 2);
    EXPECT_EQ(p().nrLevelu, 1);
    win(2, 1, 3);
    win(2, 2, 3);
    EXPECT_EQ(map.thereIsNo3StarLevel(), 0);
    EXPECT_EQ(map.thereIsNotPlayedLevel(), 0);
}

TEST_F(MapChoiceTest, PrepareUnlocksAfterPassedStagesAndMarksTheMap) {
    winAll(1, 4, 2);
    // Stage 1's four 2-star wins pass it, so prepare opens stage 2 with showPer 0 and opens no
    // further stage. It also sets gameType to MAPA and sums stage 1's stars: 4 times 2 gives 8.
    map.prepare();
    ASSERT_TRUE(p().getProfileStageData(2));
    EXPECT_EQ(p().getProfileStageData(2)->showPer, 0);
    EXPECT_FALSE(p().getProfileStageData(3));
    EXPECT_EQ(p().gameType, "MAPA");
    EXPECT_EQ(p().getProfileStageData(1)->stars, 8);
}

TEST_F(MapChoiceTest, MapWithoutRecordsGivesBackTheFirstDistrictAndOpensNoWindow) {
    p().stagesData.clear();
    p().goToStageView = 1;
    p().nrStageu = 3;
    p().nrLevelu = 1;
    // Prepare recreates a record for stage 1 only, although the profile still names stage 3 as its
    // current stage.
    map.prepare();
    ASSERT_EQ(p().stagesData.count(), 1);
    EXPECT_EQ(p().stagesData.first()->id, 1);
    // No record of the current stage: no window to reopen, the visit goes on.
    map.byloStageView = 0;
    map.reopenStageView();
    EXPECT_EQ(map.byloStageView, 1);
    EXPECT_EQ(map.dFade, 0);
}

TEST_F(MapChoiceTest, PickerAvailabilityFollowsRunsOfWonLevels) {
    // Stage 1 is widened to 8 normal levels and 10 levels in all.
    manager.stages[0]->ile = 8;
    manager.stages[0]->ileAdd = 10;
    for (int k = 7; k <= 10; k++) {
        auto l = std::make_shared<TLevelData>();
        l->id = k;
        l->additional = k > 8;
        manager.stages[0]->levels.push_back(l);
    }
    // Recomputes the flag across all ten levels, because SetUp marked levels 5 and 6 additional,
    // which no longer holds with 8 normal levels.
    for (auto& l : manager.stages[0]->levels) l->additional = l->id > 8;
    catalogue = questCatalogueOf(manager);
    win(1, 1, 3);
    win(1, 2, 1);
    win(1, 5, 0);
    view.prepare(p().getProfileStageData(1));
    // Level 1 is always offered, and each won level is offered along with the next one. Wins at 1
    // and 2 give 1 to 3, and the 0-star win at 5 gives 5 and 6. Levels 4 and 7 follow unwon
    // levels, and the additional 9 and 10 stay shut.
    const int want[10] = {1, 1, 1, 0, 1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 10; i++) EXPECT_EQ(view.available[static_cast<size_t>(i)], want[i]) << "level " << i + 1;
    EXPECT_EQ(p().goToStageView, 1);
    EXPECT_TRUE(view.locksList.empty());

    // Additional levels unlocked: the show marks them, a padlock per level.
    win(1, 3, 2);
    win(1, 4, 2);
    win(1, 6, 2);
    win(1, 7, 2);
    win(1, 8, 2);
    view.showLevels = 1;
    view.prepare(p().getProfileStageData(1));
    EXPECT_EQ(p().getProfileStageData(1)->additionalUnlocked, 1);
    EXPECT_EQ(view.locksList.count(), 2);
    EXPECT_EQ(view.available[8], 0);  // still locked while the show opens
    EXPECT_EQ(view.locksList.at(2)->startTime - view.locksList.at(1)->startTime, 200);
    view.showLevels = 0;
    // Prepared again without the show, no padlocks are queued. Level 9 opens as the first
    // additional level, and level 10 waits for it to be won.
    view.prepare(p().getProfileStageData(1));
    EXPECT_TRUE(view.locksList.empty());
    EXPECT_EQ(view.available[8], 1);
    EXPECT_EQ(view.available[9], 0);

    // A stage without a record offers nothing.
    view.showLevels = 0;
    auto stranger = std::make_shared<TProfileStage>();
    stranger->id = 4;
    view.prepare(stranger);
    for (int a : view.available) EXPECT_EQ(a, 0);
}

TEST_F(MapChoiceTest, PickerLayoutPerStageAndChoice) {
    struct Case { int stage, cols, wx, startX, startY, cell5x, cell5y; };
    // Columns, cell width and first cell differ per stage. With 5 columns in stage 1, cell 5
    // starts the second row, back at x 150 and 120 lower at y 230. In stages 2 to 5, cell 5 still
    // lies in the first row, at the first cell's y.
    const Case cases[] = {{1, 5, 120, 150, 110, 150, 230}, {2, 6, 80, 90, 110, 860, 110},
                          {3, 7, 70, 80, 90, 730, 90}, {4, 7, 70, 80, 50, 730, 50}, {5, 8, 60, 40, 50, 630, 50}};
    for (const Case& c : cases) {
        p().getProfileStageData_WithCreation(c.stage);
        view.prepare(p().getProfileStageData(c.stage));
        EXPECT_EQ(view.cols, c.cols) << c.stage;
        EXPECT_EQ(view.wx, c.wx) << c.stage;
        EXPECT_EQ(view.cellX(0), c.startX) << c.stage;
        EXPECT_EQ(view.cellY(0), c.startY) << c.stage;
        EXPECT_EQ(view.cellX(5), c.cell5x) << c.stage;
        EXPECT_EQ(view.cellY(5), c.cell5y) << c.stage;
    }
    // An unknown stage id keeps the last layout.
    auto s = std::make_shared<TStageData>();
    s->id = 9;
    manager.stages.push_back(s);
    auto odd = std::make_shared<TProfileStage>();
    odd->id = 9;
    // Stage 9 has no layout of its own, so the 8 columns left by stage 5 stay.
    view.prepare(odd);
    EXPECT_EQ(view.cols, 8);

    view.prepare(p().getProfileStageData(1));
    // Playing level 5 straight from the picker makes it the current level and, as it is
    // additional, marks stage 1's additional levels as started.
    view.PlayLevel(*manager.stages[0]->levels[4]);
    EXPECT_EQ(p().nrStageu, 1);
    EXPECT_EQ(p().nrLevelu, 5);
    EXPECT_EQ(p().getProfileStageData(1)->additionalStart, 1);
    EXPECT_EQ(view.wynikInt, 1);
    EXPECT_EQ(view.dAlpha, 0);

    p().nrStageu = 5;
    p().nrLevelu = 3;
    // From stage 5 there is no next stage, so the current stage and level stay as they are; from
    // stage 2 the profile moves on to stage 3, level 1.
    view.StartNextStage();
    EXPECT_EQ(p().nrStageu, 5);
    EXPECT_EQ(p().nrLevelu, 3);
    p().nrStageu = 2;
    view.StartNextStage();
    EXPECT_EQ(p().nrStageu, 3);
    EXPECT_EQ(p().nrLevelu, 1);
}

// Every district's title is white with a dark rim, at its place in that
// district's layout: in the museum's and the city's windows it starts above
// the paper, on the wooden edge, and must read there as well as on the paper.
TEST_F(MapChoiceTest, PickerTitleReadsOnTheWoodAndOnThePaper) {
    // The headless backend records each draw call of a frame, so the title's text calls can be
    // read back after _drawPanel.
    auto& hb = platform::useHeadlessBackend();
    for (int id = 1; id <= 5; id++) {
        manager.stages[size_t(id - 1)]->title = "District " + std::to_string(id);
        p().getProfileStageData_WithCreation(id);
        view.prepare(p().getProfileStageData(id));
        hb.frameCalls.clear();
        view._drawPanel();
        std::vector<platform::DrawCall> title;
        for (const auto& c : hb.frameCalls)
            if (c.kind == platform::DrawCall::Text && c.text == manager.stages[size_t(id - 1)]->title) title.push_back(c);
        // There are nine draws per title. The eight before the last form the dark rim, each within
        // 2 pixels of the face, and the last is the white face at titleY, drawn over them.
        ASSERT_EQ(title.size(), 9u) << id;
        const auto& face = title.back();
        EXPECT_EQ(face.y, view.titleY) << id;
        EXPECT_EQ(face.state.r + face.state.g + face.state.b, 3 * 255) << id;
        for (size_t k = 0; k + 1 < title.size(); k++) {
            EXPECT_LT(title[k].state.r + title[k].state.g + title[k].state.b, 200) << id;
            EXPECT_LE(std::abs(title[k].x - face.x), 2) << id;
            EXPECT_LE(std::abs(title[k].y - face.y), 2) << id;
        }
    }
}

// A locked district lies in greys under a padlock where its stars would
// stand; an open one shows its own colours. The greys lie on the ground under
// the clouds, while every district's name sign (and the padlocks) are drawn
// over them, centred across the district 88 pixels below its anchor.
TEST_F(MapChoiceTest, LockedDistrictsAreGreyedAndSignsLieOverTheClouds) {
    auto& hb = platform::useHeadlessBackend();
    // Builds a single-cell image of the given size with every channel of every pixel at 255. That
    // is enough for the map to draw it and for the test to tell the images apart by pointer.
    auto picture = [](int w, int h) {
        auto img = std::make_shared<platform::Image>();
        img->cellW = w;
        img->cellH = h;
        platform::Pixmap pixels;
        pixels.w = w;
        pixels.h = h;
        pixels.rgba.assign(size_t(w * h * 4), 255);
        img->cells.push_back(std::move(pixels));
        return img;
    };
    for (size_t i = 0; i < 5; i++) {
        // Districts are 150 by 120 rectangles, 200 pixels apart, each anchored 60 right and 40
        // below its top-left corner.
        const int x0 = 10 + 200 * int(i), y0 = 100 + 10 * int(i);
        map.stagePosition[i].polyX = {x0, x0 + 150, x0 + 150, x0};
        map.stagePosition[i].polyY = {y0, y0, y0 + 120, y0 + 120};
        manager.stages[i]->posX = x0 + 60;
        manager.stages[i]->posY = y0 + 40;
        map.districtSign[i] = picture(90, 30);
        map.districtLocked[i] = picture(151, 121);
    }
    map.padlock = picture(40, 48);
    catalogue = questCatalogueOf(manager);
    // Restore puts the shared cloud images back when the test ends, since this test replaces them
    // for every cloud.
    testsupport::Restore keepClouds(TMapCloud::image);
    for (auto& img : TMapCloud::image) img = picture(200, 90);
    map.myClouds.clear();
    map.myClouds.addLast(CreateMapCloud(0, 65, 140));
    map.myClouds.addLast(CreateMapCloud(2, 150, 660));

    // The open sets grow from one run to the next: the second run adds stages 2 and 4 to stage 1,
    // whose record stays from the first run.
    for (const std::vector<int> open : {std::vector<int>{1}, std::vector<int>{1, 2, 4}}) {
        for (int id : open) p().getProfileStageData_WithCreation(id);
        hb.frameCalls.clear();
        map.draw();
        std::vector<size_t> clouds, signs, locks, greys;
        for (size_t k = 0; k < hb.frameCalls.size(); k++) {
            const auto& c = hb.frameCalls[k];
            if (c.kind != platform::DrawCall::Image) continue;
            if (std::find(TMapCloud::image.begin(), TMapCloud::image.end(), c.image) != TMapCloud::image.end())
                clouds.push_back(k);
            if (c.image == map.padlock) locks.push_back(k);
            for (size_t i = 0; i < 5; i++) {
                const bool isOpen = std::find(open.begin(), open.end(), int(i) + 1) != open.end();
                const auto& stage = *manager.stages[i];
                if (c.image == map.districtSign[i]) {
                    signs.push_back(k);
                    EXPECT_EQ(c.x, stage.posX + 15) << i;  // the middle of 150 pixels across
                    EXPECT_EQ(c.y, stage.posY + 88) << i;
                    EXPECT_EQ(c.state.r == 255, isOpen) << "a locked district's sign is dimmed: " << i;
                }
                if (c.image == map.districtLocked[i]) {
                    greys.push_back(k);
                    EXPECT_FALSE(isOpen) << "an open district drawn in greys: " << i;
                    EXPECT_EQ(c.x, map.stagePosition[i].polyX[0]) << i;
                    EXPECT_EQ(c.y, map.stagePosition[i].polyY[0]) << i;
                }
                // A padlock at a district's anchor x belongs to that district, and it must mark
                // the district as locked.
                if (c.image == map.padlock && c.x == stage.posX) EXPECT_FALSE(isOpen) << i;
            }
        }
        const size_t locked = 5 - open.size();
        ASSERT_EQ(clouds.size(), 2u);
        EXPECT_EQ(signs.size(), 5u);
        EXPECT_EQ(greys.size(), locked);
        EXPECT_EQ(locks.size(), locked);
        // Greys drawn before the first cloud, and signs and padlocks drawn after the last, give
        // the layering: ground under the clouds, labels over them.
        for (size_t k : greys) EXPECT_LT(k, clouds.front());
        for (size_t k : signs) EXPECT_GT(k, clouds.back());
        for (size_t k : locks) EXPECT_GT(k, clouds.back());
    }
}

// The map's corner plates are drawn under the clouds; each corner button
// carries its plate and covers it whole, in every state of the button, so
// that a cloud passes under plate and button alike.
TEST(MapPicture, CornerButtonsCoverTheirPlates) {
    const std::string data = testsupport::kData;
    // The test needs the game's data folder and is skipped, not failed, when the folder is absent.
    if (!std::filesystem::exists(data + "gfx/gui/mapa/podprzycisk.png")) GTEST_SKIP() << "no data folder at " << data;
    platform::useHeadlessBackend();
    auto plate = platform::loadImage(data + "gfx/gui/mapa/podprzycisk.png");
    ASSERT_TRUE(plate && !plate->cells.empty());
    std::ifstream in(data + "gfx/gui/mapa/en/mapa.gui");
    std::stringstream text;
    text << in.rdbuf();
    const std::string gui = text.str();
    // Captures each BUTTON block's id, its GFX path and the two numbers of its quoted POSITION,
    // which must come after GFX within the block.
    const std::regex button(R"(BUTTON\s+(\w+)\s*\{[^}]*GFX\s*=\s*(\S+)[^}]*POSITION\s*=\s*"(\d+)\s+(\d+)\")");
    const int pw = plate->width(), ph = plate->height();
    int buttons = 0;
    for (auto it = std::sregex_iterator(gui.begin(), gui.end(), button); it != std::sregex_iterator(); ++it) {
        ++buttons;
        const std::string id = (*it)[1];
        auto strip = platform::loadImage(data + std::string((*it)[2]));
        ASSERT_TRUE(strip && !strip->cells.empty()) << id;
        // The button picture is a strip of four states side by side, so one state is a quarter of
        // its width. POSITION is the button's centre, hence the half-size shift to its top left.
        const int cw = strip->width() / 4, ch = strip->height();
        const int bx = std::stoi((*it)[3]) - cw / 2, by = std::stoi((*it)[4]) - ch / 2;
        // "play" stands on the plate in the bottom right corner, "park" on
        // its mirror image in the bottom left one.
        const bool right = id == "play";
        int uncovered = 0;
        for (int state = 0; state < 4; state++) {
            for (int y = 0; y < ph; y++) {
                for (int x = 0; x < pw; x++) {
                    // The test reads the low byte of each pixel as its coverage. For the left
                    // button the plate is mirrored, so x is read from the far side.
                    const uint32_t under = plate->cells[0].pixel(right ? x : pw - 1 - x, y) & 255;
                    // Plate pixels under 8 are ignored. Every other one must lie inside the button
                    // and be matched, in each of the four states, by a button pixel at least as
                    // strong.
                    if (under < 8) continue;
                    // The plate sits flush in the bottom corner of a 1024 by 768 screen;
                    // subtracting the button's top left turns its screen pixel into a place within
                    // one state of the strip.
                    const int sx = (right ? 1024 - pw : 0) + x - bx, sy = 768 - ph + y - by;
                    const bool inside = sx >= 0 && sx < cw && sy >= 0 && sy < ch;
                    if (!inside || (strip->cells[0].pixel(state * cw + sx, sy) & 255) < under) ++uncovered;
                }
            }
        }
        EXPECT_EQ(uncovered, 0) << id;
    }
    EXPECT_EQ(buttons, 2);
}

TEST(StageViewFirstOpening, UnknownStageIdBeforeAnyLayoutStillHasColumns) {
    // Stage 7 has no layout of its own, and this view has never been prepared for a known stage,
    // so no earlier layout can stand in.
    TLevelManager manager;
    auto s = std::make_shared<TStageData>();
    s->id = 7;
    for (int k = 1; k <= 60; k++) {
        auto l = std::make_shared<TLevelData>();
        l->id = k;
        s->levels.push_back(l);
    }
    s->ile = s->ileAdd = 60;
    manager.stages.push_back(s);
    // The global manager is put back by hand at the end. Only EXPECTs follow, so a failure does
    // not skip the restore.
    TLevelManager* saved = levelManager;
    levelManager = &manager;
    TStageView view;
    auto record = std::make_shared<TProfileStage>();
    record->id = 7;
    view._prepareSelf(record);
    view._prepareWindow();
    EXPECT_GT(view.cols, 0);
    // Cells 1 and 6 share an x, so the grid wraps instead of running all 60 levels along one row.
    EXPECT_EQ(view.cellX(6), view.cellX(1));
    levelManager = saved;
}

}  // namespace
