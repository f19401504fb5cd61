// Loading the particle pictures: the set file with a notice per missing
// picture, the other sets without notices, and the data folder's own files.
#include <gtest/gtest.h>

#include <filesystem>

#include "EffectsFixture.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "support/TestPng.h"

using namespace effectstest;

namespace {

// Keeps the data root and language to put back afterwards, and empties the notices so each test
// sees only its own.
class ParticleImagesTest : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        savedRoot = bdir;
        savedLang = lang;
        hb->notices.clear();
    }
    void TearDown() override {
        bdir = savedRoot;
        lang = savedLang;
        EffectsFixture::TearDown();
    }
    std::string savedRoot, savedLang;
};

// A set file whose count i is 3.7 yields four slots, indices 0 to 3, each filled from its pN path
// or left empty.
TEST_F(ParticleImagesTest, SetFileGivesOneSlotPerIndexAndNamesEachMissingPicture) {
    testsupport::TempDir root;
    // 10 x 6 pixels, so a centred handle lands at 5, 3.
    testpng::writePatternPng(root.file("gfx/a.png"), 10, 6);
    testpng::writePatternPng(root.file("gfx/c.png"), 4, 4);
    root.write("data/particles.dat",
               "particles {\n\ti = 3.7\n\tp0 = \"gfx/a.png\"\n\tp1 = \"gfx/missing.png\"\n"
               "\tp2 = \"gfx/c.png\"\n}\n");
    bdir = root.str();
    TParticle::setup();
    ASSERT_EQ(TParticle::img.size(), 4u);
    ASSERT_TRUE(TParticle::img[0]);
    EXPECT_FLOAT_EQ(TParticle::img[0]->handleX, 5);  // centred
    EXPECT_FLOAT_EQ(TParticle::img[0]->handleY, 3);
    EXPECT_FALSE(TParticle::img[1]);
    EXPECT_TRUE(TParticle::img[2]);
    EXPECT_FALSE(TParticle::img[3]);
    // The path as the file gives it, without the data root; index 3 has none.
    EXPECT_EQ(hb->notices, (std::vector<std::string>{"NO PARTICLE IMG: gfx/missing.png", "NO PARTICLE IMG: "}));
}

// With no set file there is still one slot, and its empty path is reported once.
TEST_F(ParticleImagesTest, MissingSetFileGivesOneEmptySlotAndOneNotice) {
    testsupport::TempDir root;
    bdir = root.str();
    TParticle::setup();
    EXPECT_EQ(TParticle::img.size(), 1u);
    EXPECT_FALSE(TParticle::img[0]);
    EXPECT_EQ(hb->notices, (std::vector<std::string>{"NO PARTICLE IMG: "}));
}

// Caption, score, number and plate pictures are looked up under the root and language; only one
// language caption and the chest plate exist here.
TEST_F(ParticleImagesTest, OtherSetsLeaveMissingPicturesEmptyWithoutNotice) {
    testsupport::TempDir root;
    testpng::writePatternPng(root.file("gfx/captions/xx/go.png"), 30, 10);
    testpng::writePatternPng(root.file("gfx/tiles/chest.png"), 48, 48);
    bdir = root.str();
    lang = "xx";
    TTextParticle::setup();
    TScoreParticle::setup();
    TNumberParticle::setup();
    TPlateParticle::setupPlates();
    ASSERT_EQ(TTextParticle::txtIMg.size(), 10u);
    // Slot 4 is the go.png in the xx caption folder.
    EXPECT_TRUE(TTextParticle::txtIMg[4]);
    EXPECT_FALSE(TTextParticle::txtIMg[5]);
    EXPECT_EQ(TScoreParticle::textImg.size(), 12u);
    EXPECT_FALSE(TScoreParticle::textImg[0]);
    // Plate 2 comes from the 48 x 48 chest picture, cut into 16 frames 12 pixels wide.
    ASSERT_TRUE(TPlateParticle::image[2]);
    EXPECT_EQ(TPlateParticle::image[2]->frames(), 16);
    EXPECT_EQ(TPlateParticle::image[2]->width(), 12);
    EXPECT_FALSE(TPlateParticle::image[0]);
    EXPECT_TRUE(hb->notices.empty());
}

// Runs against the shipped data folder and is skipped when that folder is not there.
TEST_F(ParticleImagesTest, DataFolderHoldsEveryParticlePicture) {
    bdir = testsupport::kData;
    if (!std::filesystem::exists(bdir + "data/particles.dat")) GTEST_SKIP() << "no data folder at " << bdir;
    lang = "en";
    // Both loaders run, so the firework pictures are checked alongside the particle sets.
    setupParticles();
    setupFireWorks();
    EXPECT_TRUE(hb->notices.empty()) << hb->notices.front();
    // The game uses indices 0 to 21.
    ASSERT_EQ(TParticle::img.size(), 22u);
    for (size_t k = 0; k < TParticle::img.size(); ++k) EXPECT_TRUE(TParticle::img[k]) << k;
    for (size_t k = 0; k < 10; ++k) EXPECT_TRUE(TTextParticle::txtIMg[k]) << "caption " << k;
    for (size_t k = 0; k <= 10; ++k) EXPECT_TRUE(TScoreParticle::textImg[k]) << "score glyph " << k;
    for (size_t k = 0; k <= 9; ++k) EXPECT_TRUE(TNumberParticle::textImg[k]) << "digit " << k;
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(TPlateParticle::image[k]) << "plate " << k;
        EXPECT_EQ(TPlateParticle::image[k]->frames(), 16) << "plate " << k;
    }
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(TFireWork::img[k]) << "firework " << k;
}

}  // namespace
