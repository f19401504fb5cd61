#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/PartnerScreen.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

using testsupport::kData;

class PartnerScreenTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60);  // as the entry does before any screen runs
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
        root = testing::TempDir() + "partner-" + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        fs::remove_all(root);
        fs::create_directories(root + "gfx/branding");
    }
    void TearDown() override { fs::remove_all(root); }

    void addPicture(int n, const char* source) {
        fs::copy_file(kData + "gfx/branding/" + source, root + "gfx/branding/partnerscreen-" + std::to_string(n) + ".jpg");
    }

    // Runs the sequence, noting which picture each presented frame showed.
    std::vector<platform::ImagePtr> run(TBranding& b) {
        std::vector<platform::ImagePtr> shown;
        hb->onPresent = [&](platform::HeadlessBackend& h) {
            for (const auto& c : h.lastFrameCalls)
                if (c.kind == platform::DrawCall::Image && (shown.empty() || shown.back() != c.image))
                    shown.push_back(c.image);
        };
        b.mainLoop();
        hb->onPresent = nullptr;
        return shown;
    }

    platform::HeadlessBackend* hb = nullptr;
    std::string root;
};

TEST_F(PartnerScreenTest, PicturesShowInNumberOrderForTheirTime) {
    addPicture(2, "partnerscreen-1.jpg");
    addPicture(5, "partnerscreen-2.jpg");
    TBranding b;
    b.root = root;
    b.setup();
    ASSERT_EQ(b.imgList.count(), 2);
    auto first = b.imgList.at(1)->img;
    auto second = b.imgList.at(2)->img;
    int32_t start = platform::millisecs();
    auto shown = run(b);
    int32_t took = platform::millisecs() - start;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], first);
    EXPECT_EQ(shown[1], second);
    // Twice 1500 ms plus twice a third of a second to fade out.
    EXPECT_GE(took, 3600);
    EXPECT_LE(took, 3800);
    EXPECT_TRUE(b.imgList.empty());
    EXPECT_FALSE(b.aktImg);
    EXPECT_EQ(b.fade, 1);
    // A second run without a new setup shows nothing and presents nothing.
    int frames = hb->framesPresented;
    EXPECT_EQ(b.mainLoop(), 0);
    EXPECT_EQ(hb->framesPresented, frames);
}

TEST_F(PartnerScreenTest, ClickSkipsAPictureAndIsNotPassedOn) {
    addPicture(1, "partnerscreen-1.jpg");
    addPicture(2, "partnerscreen-2.jpg");
    TBranding b;
    b.root = root;
    b.setup();
    // Half a second into the first picture, a click; later another during the second.
    hb->idle(30);
    hb->click(500, 400);
    hb->idle(60);
    hb->click(500, 400);
    int32_t start = platform::millisecs();
    auto shown = run(b);
    int32_t took = platform::millisecs() - start;
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_LT(took, 3000);
    EXPECT_GT(took, 1500);
    EXPECT_EQ(platform::mouseHit(platform::MOUSE_LEFT), 0);  // the skipping click is flushed
}

// A name that is there but is no picture (a folder, a damaged file) ends the
// sequence at its turn: a black screen for its time, and nothing after it.
TEST_F(PartnerScreenTest, ANameThatDoesNotLoadEndsTheSequence) {
    addPicture(2, "partnerscreen-1.jpg");
    fs::create_directories(root + "gfx/branding/partnerscreen-3.jpg");
    { std::ofstream(root + "gfx/branding/partnerscreen-4.jpg") << "not a picture"; }
    addPicture(5, "partnerscreen-2.jpg");
    TBranding b;
    b.root = root;
    b.setup();
    ASSERT_EQ(b.imgList.count(), 4);
    auto first = b.imgList.at(1)->img;
    EXPECT_FALSE(b.imgList.at(2)->img);
    EXPECT_FALSE(b.imgList.at(3)->img);
    int32_t start = platform::millisecs();
    auto shown = run(b);
    int32_t took = platform::millisecs() - start;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], first);
    EXPECT_GE(took, 3600);  // the picture's time and the black entry's
    EXPECT_LE(took, 3800);
    EXPECT_EQ(b.imgList.count(), 2);  // the entry after the black one and picture 5 are never taken

    // A first entry that does not load: nothing runs at all.
    fs::remove(root + "gfx/branding/partnerscreen-2.jpg");
    TBranding c;
    c.root = root;
    c.setup();
    const int frames = hb->framesPresented;
    EXPECT_EQ(c.mainLoop(), 0);
    EXPECT_EQ(hb->framesPresented, frames);
}

TEST_F(PartnerScreenTest, WithoutPicturesNothingRuns) {
    TBranding b;
    b.root = root;
    b.setup();
    int frames = hb->framesPresented;
    EXPECT_EQ(b.prepare(), 1);
    EXPECT_EQ(b.mainLoop(), 0);
    EXPECT_EQ(hb->framesPresented, frames);
}

TEST_F(PartnerScreenTest, ShippedPicturesFillTheArea) {
    TBranding b;
    b.root = kData;
    b.setup();
    ASSERT_GE(b.imgList.count(), 1);
    for (const auto& p : b.imgList.toVector()) {
        EXPECT_EQ(p->img->width(), 1024);
        EXPECT_EQ(p->img->height(), 768);
    }
}

}  // namespace
