// The walker, child and bird frame sets: built from the data folder once,
// looked up by id, and drawn safely when a frame is missing or a walker's
// frame index runs past a shorter set.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/SystemFolders.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "play/EffectsFixture.h"
#include "support/DrawState.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "world/Char.h"
#include "world/CharAnimData.h"

namespace {

class CharAnimTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        hb->clockMs = 1000;
        saved = TCharAnimData::animDatas;
        TCharAnimData::animDatas.clear();
        savedRoot = bdir;
        testsupport::resetDrawState();
    }
    void TearDown() override {
        TCharAnimData::animDatas = saved;
        bdir = savedRoot;
    }
    platform::HeadlessBackend* hb = nullptr;
    platform::TList<TCharAnimData> saved;
    std::string savedRoot;
};

TEST_F(CharAnimTest, DataFolderGivesNineSetsWithTheirFramesAndHandles) {
    if (!std::filesystem::exists(testsupport::kData + "gfx/gui/park/anims/bird-1.png"))
        GTEST_SKIP() << "no data folder at " << testsupport::kData;
    bdir = testsupport::kData;
    setupCharAnims();
    struct Case { int id, frames; float hx, hy; };
    const Case cases[] = {{1, 5, 91, 118}, {2, 8, 32, 56}, {3, 8, 32, 56}, {4, 8, 32, 56}, {5, 8, 32, 56},
                          {6, 8, 32, 56},  {7, 8, 32, 56}, {8, 6, 46, 46}, {9, 4, 30, 52}};
    ASSERT_EQ(TCharAnimData::animDatas.count(), 9);
    for (const Case& c : cases) {
        auto set = TCharAnimData::geTCharAnimDataById(c.id);
        ASSERT_TRUE(set) << c.id;
        EXPECT_EQ(TCharAnimData::animDatas.at(c.id), set);  // built in id order
        ASSERT_EQ(static_cast<int>(set->img.size()), c.frames) << c.id;
        for (const auto& img : set->img) {
            ASSERT_TRUE(img) << "set " << c.id;
            EXPECT_EQ(img->handleX, c.hx);
            EXPECT_EQ(img->handleY, c.hy);
            // The handle lies inside the picture: the feet (or the bird's middle) are drawn.
            EXPECT_LT(c.hx, static_cast<float>(img->width()));
            EXPECT_LT(c.hy, static_cast<float>(img->height()));
        }
    }
    EXPECT_EQ(TCharAnimData::geTCharAnimDataById(8)->img[0]->flags, platform::IMG_FILTERED | platform::IMG_MIPMAPPED);
    EXPECT_EQ(TCharAnimData::geTCharAnimDataById(2)->img[0]->flags, platform::IMG_DEFAULT);
    EXPECT_FALSE(TCharAnimData::geTCharAnimDataById(0));
    EXPECT_FALSE(TCharAnimData::geTCharAnimDataById(10));
    // A second set-up (the park's, after the loading step) builds nothing more.
    setupCharAnims();
    EXPECT_EQ(TCharAnimData::animDatas.count(), 9);
}

TEST_F(CharAnimTest, MissingFramesLeaveEmptySlotsThatDrawNothing) {
    testsupport::TempDir empty;
    bdir = empty.path.string() + "/";
    setupCharAnims();
    auto set = TCharAnimData::geTCharAnimDataById(CharAnim::Child);
    ASSERT_TRUE(set);
    ASSERT_EQ(set->img.size(), 5u);
    EXPECT_FALSE(set->img[0]);
    TChar child;
    child.ad = set;
    child.frameTime = 100;
    hb->frameCalls.clear();
    child.update();
    child.draw();
    EXPECT_TRUE(hb->frameCalls.empty());
    EXPECT_EQ(child.actFrame, 1);
}

TEST_F(CharAnimTest, FrameIndexPastAShorterSetWrapsInsteadOfReadingBeyond) {
    auto shortSet = std::make_shared<TCharAnimData>();
    for (int w = 10; w < 13; w++) shortSet->img.push_back(effectstest::picture(w, 10));
    TChar walker;
    walker.ad = shortSet;
    walker.actFrame = 7;  // left by a longer set
    walker.scale = -0.5f;
    hb->frameCalls.clear();
    walker.draw();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_EQ(hb->frameCalls[0].image, shortSet->img[1]);
    // Mirrored left to right only.
    EXPECT_FLOAT_EQ(hb->frameCalls[0].state.scaleX, -0.5f);
    EXPECT_FLOAT_EQ(hb->frameCalls[0].state.scaleY, 0.5f);
    // The next frame change starts the set again.
    walker.update();
    EXPECT_EQ(walker.actFrame, 0);
}

}  // namespace
