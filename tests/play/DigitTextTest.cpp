// Numbers drawn with the digit images: pen advance by each image's own width,
// centring on the whole string's width, the lower digits, and any other
// character drawn as the digit 0.
#include <string>
#include <vector>

#include "LevelScreenFixture.h"

namespace {

class DigitTextTest : public playtest::LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        // Digit d is 10 + d pixels wide, so every image and every advance differs.
        for (int d = 0; d < 10; ++d) {
            screen.nImg[d] = picture(10 + d, 20);
            screen.nAddY[d] = d < 2 ? 0 : 1;
        }
        hb->frameCalls.clear();
    }
    struct Drawn {
        int digit;
        float x, y;
    };
    std::vector<Drawn> drawn() const {
        std::vector<Drawn> out;
        for (const auto& c : hb->frameCalls) {
            if (c.kind != platform::DrawCall::Image) continue;
            int d = -1;
            for (int k = 0; k < 10; ++k)
                if (c.image == screen.nImg[k]) d = k;
            out.push_back({d, c.x, c.y});
        }
        return out;
    }
};

TEST_F(DigitTextTest, CentredStringStartsHalfItsWidthLeft) {
    screen.drawImgText("10", 390, 15, 1);
    EXPECT_EQ(screen._centerWid, 21.0f);  // 11 + 10
    auto d = drawn();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].digit, 1);
    EXPECT_EQ(d[0].x, 390 - 10.5f);  // the half keeps its fraction
    EXPECT_EQ(d[0].y, 15);
    EXPECT_EQ(d[1].digit, 0);
    EXPECT_EQ(d[1].x, 390 - 10.5f + 11);
    EXPECT_EQ(d[1].y, 15);
}

TEST_F(DigitTextTest, LeftAlignedStringWithLowerDigits) {
    screen._centerWid = 99;  // kept, and not used, by a string drawn from its corner
    screen.drawImgText("129", 200, 14, 0);
    EXPECT_EQ(screen._centerWid, 99.0f);
    auto d = drawn();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].digit, 1);
    EXPECT_EQ(d[0].x, 200);
    EXPECT_EQ(d[0].y, 14);
    EXPECT_EQ(d[1].digit, 2);
    EXPECT_EQ(d[1].x, 211);
    EXPECT_EQ(d[1].y, 15);  // one pixel lower
    EXPECT_EQ(d[2].digit, 9);
    EXPECT_EQ(d[2].x, 223);
    EXPECT_EQ(d[2].y, 15);
}

TEST_F(DigitTextTest, OtherCharactersDrawAsZero) {
    screen.drawImgText("-5", 0, 0, 1);
    auto d = drawn();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].digit, 0);
    EXPECT_EQ(d[1].digit, 5);
    EXPECT_EQ(screen._centerWid, 25.0f);
    EXPECT_EQ(d[1].x - d[0].x, 10.0f);
}

TEST_F(DigitTextTest, EmptyStringDrawsNothing) {
    screen._centerWid = 7;
    screen.drawImgText("", 100, 100, 1);
    EXPECT_EQ(screen._centerWid, 0.0f);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(DigitTextTest, CallersDrawingStateIsKeptAndDoesNotScaleTheAdvance) {
    platform::setScale(2, 2);
    platform::setAlpha(0.5f);
    platform::setColor(10, 20, 30);
    screen.drawImgText("34", 50, 60, 0);
    auto d = drawn();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[1].x - d[0].x, 13.0f);  // the 3's own width, not twice it
    for (const auto& c : hb->frameCalls) {
        EXPECT_EQ(c.state.scaleX, 2.0f);
        EXPECT_EQ(c.state.alpha, 0.5f);
        EXPECT_EQ(c.state.r, 10);
    }
    EXPECT_EQ(platform::drawState().scaleX, 2.0f);
    EXPECT_EQ(platform::drawState().alpha, 0.5f);
}

}  // namespace
