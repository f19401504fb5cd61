/*
 * Tests the text block drawer and its helpers by inspecting the Text calls the headless backend
 * records. It covers word wrapping and the returned height, alignment names, justified lines,
 * outlined text, text cut to a width behind "..", and the font-less text functions. Each test
 * starts with a 24-pixel font current and white colour. The height of "A" serves as one line's
 * height in the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/data/Fonts.h"
#include "framework/data/TextDraw.h"
#include "framework/gui/RGB.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "support/TestData.h"

namespace {

using testsupport::kData;

class TextDrawTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        font = FMLoadImageFont(kData + "gfx/fonts/Zavur.ttf", 24);
        ASSERT_TRUE(font);
        platform::setFont(font);
        platform::setColor(255, 255, 255);
        letter = platform::textHeight("A");
        ASSERT_GT(letter, 0);
        // Setup's own calls are dropped so each test counts only its own draws.
        hb->frameCalls.clear();
    }
    // Filters the recorded calls down to Text calls in draw order; the position checks index into
    // this list.
    std::vector<platform::DrawCall> texts() const {
        std::vector<platform::DrawCall> out;
        for (const auto& c : hb->frameCalls)
            if (c.kind == platform::DrawCall::Text) out.push_back(c);
        return out;
    }
    static int w(const std::string& s) { return platform::textWidth(s); }

    platform::HeadlessBackend* hb = nullptr;
    platform::FontPtr font;
    int letter = 0;
};

TEST_F(TextDrawTest, WrapsWordsIntoLinesAndReturnsTheBlockHeight) {
    // Room for " alpha beta" (a line's first word is measured after one blank) but not for a third word.
    float width = static_cast<float>(w(" alpha beta"));
    // The last argument, 3, is the gap between lines: the second line starts at 20 + letter + 3,
    // and the block is 2 * letter + 3 high because the gap is counted only between lines.
    int h = drawSpecText("alpha beta alpha beta", 10, 20, width, "LEFT", -1, nullptr, 3);
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "alpha beta");
    EXPECT_EQ(t[1].text, "alpha beta");
    EXPECT_FLOAT_EQ(t[0].x, 10);
    EXPECT_FLOAT_EQ(t[0].y, 20);
    EXPECT_FLOAT_EQ(t[1].y, static_cast<float>(20 + letter + 3));
    EXPECT_EQ(h, 2 * letter + 3);
    // For the same text countSpecText is expected to give 3 * (letter + 3), a different figure
    // from the height drawSpecText returns for its two drawn lines.
    EXPECT_EQ(countSpecText("alpha beta alpha beta", 0, 0, width, "LEFT", -1, nullptr, 3), 3 * (letter + 3));
}

TEST_F(TextDrawTest, EdgeCasesOfTheWrap) {
    // Empty text: one empty line.
    EXPECT_EQ(drawSpecText("", 0, 0, 500, "LEFT"), letter);
    // One word wider than the box: an empty line 0, then the word alone, overflowing.
    hb->frameCalls.clear();
    // Worked: with a gap of 2, each of the two lines takes letter + 2, less the trailing gap,
    // giving 2 * (letter + 2) - 2. Only the word is drawn, on the second line at y = letter + 2.
    EXPECT_EQ(drawSpecText("unbreakable", 0, 0, 10, "LEFT", -1, nullptr, 2), 2 * (letter + 2) - 2);
    auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_FLOAT_EQ(t[0].y, static_cast<float>(letter + 2));
    // Two blanks survive into the drawn line.
    hb->frameCalls.clear();
    drawSpecText("a  b", 0, 0, 1000, "LEFT");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].text, "a  b");
    // A given font becomes current and stays.
    auto other = FMLoadImageFont(kData + "gfx/fonts/Zavur.ttf", 40);
    drawSpecText("x", 0, 0, 100, "LEFT", -1, other);
    EXPECT_EQ(platform::currentFont(), other);
    platform::setFont(font);
}

TEST_F(TextDrawTest, AlignmentsPlaceEachLine) {
    const float width = 400;
    const std::string line = "middle line";
    struct Case {
        const char* align;
        float x;
    };
    // Names match ignoring case and surrounding blanks, and unknown or empty names fall back to
    // LEFT. CENTER truncates 50 + 200 minus half the width to a whole number, while RIGHT keeps
    // the exact float.
    const Case cases[] = {
        {"LEFT", 50},
        {"RIGHT", 50 + width - w(line)},
        {"CENTER", static_cast<float>(static_cast<int>(50 + width / 2 - w(line) / 2))},
        {"  center ", static_cast<float>(static_cast<int>(50 + width / 2 - w(line) / 2))},
        {"Right", 50 + width - w(line)},
        {"diagonal", 50},
        {"", 50},
        {"JUSTIFY", 50},  // a single (last) line is drawn like LEFT
    };
    for (const auto& c : cases) {
        hb->frameCalls.clear();
        drawSpecText(line, 50, 0, width, c.align);
        auto t = texts();
        ASSERT_EQ(t.size(), 1u) << c.align;
        EXPECT_FLOAT_EQ(t[0].x, c.x) << "'" << c.align << "'";
    }
    EXPECT_EQ(textAlignCode(" justify"), ALIGN_JUSTIFY);
    EXPECT_EQ(textAlignCode("LEFT"), ALIGN_LEFT);
    EXPECT_EQ(textAlignCode("RIGHT"), ALIGN_RIGHT);
    EXPECT_EQ(textAlignCode("CENTER"), ALIGN_CENTER);
}

TEST_F(TextDrawTest, JustifySpreadsFullLinesEdgeToEdge) {
    const std::string text = "one two three four five six seven eight nine";
    // The 5 pixels of slack fit four words on a line but not a fifth, so the nine words make at
    // least three lines and each full line has spare room to spread.
    const float width = static_cast<float>(w(" one two three four")) + 5;
    hb->frameCalls.clear();
    drawSpecText(text, 30, 0, width, "JUSTIFY");
    auto t = texts();
    // Every word of the text is drawn, once.
    std::vector<std::string> drawn;
    // A line may be recorded as one string or word by word, so strings with blanks are split at
    // each blank before comparison with the word list.
    for (const auto& c : t) {
        if (c.text.find(' ') == std::string::npos) drawn.push_back(c.text);
        else
            for (size_t p = 0, q; p <= c.text.size(); p = q + 1) {
                q = c.text.find(' ', p);
                if (q == std::string::npos) q = c.text.size();
                drawn.push_back(c.text.substr(p, q - p));
            }
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"one", "two", "three", "four", "five", "six", "seven", "eight",
                                               "nine"}));
    // Each line but the last: first word at x, last word ending at the right edge.
    std::vector<float> ys;
    // Distinct y values, in draw order, identify the lines.
    for (const auto& c : t)
        if (std::find(ys.begin(), ys.end(), c.y) == ys.end()) ys.push_back(c.y);
    ASSERT_GE(ys.size(), 3u);
    for (size_t li = 0; li + 1 < ys.size(); ++li) {
        std::vector<platform::DrawCall> lineWords;
        for (const auto& c : t)
            if (c.y == ys[li]) lineWords.push_back(c);
        ASSERT_GE(lineWords.size(), 2u);
        EXPECT_FLOAT_EQ(lineWords.front().x, 30);
        // The last word's right end meets x + width within 0.01, so the spare room went into the
        // gaps between words.
        EXPECT_NEAR(lineWords.back().x + w(lineWords.back().text), 30 + width, 0.01f);
    }
    // The last line is one left-aligned string.
    std::vector<platform::DrawCall> last;
    for (const auto& c : t)
        if (c.y == ys.back()) last.push_back(c);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_FLOAT_EQ(last[0].x, 30);
}

TEST_F(TextDrawTest, JustifiedLineOfOneWordIsDrawnAtX) {
    // "averyveryverylongword" fills a line alone and "x" follows on the next.
    const float width = static_cast<float>(w(" averyveryverylongword")) + 2;
    hb->frameCalls.clear();
    drawSpecText("averyveryverylongword x", 12, 0, width, "JUSTIFY");
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "averyveryverylongword");
    EXPECT_FLOAT_EQ(t[0].x, 12);
    // A first word wider than the box leaves line 0 empty; nothing divides by zero.
    hb->frameCalls.clear();
    drawSpecText("averyveryverylongword x", 12, 0, 5, "JUSTIFY");
    ASSERT_EQ(texts().size(), 2u);
    EXPECT_FLOAT_EQ(texts()[0].x, 12);
}

TEST_F(TextDrawTest, OutlinedBlocksAndLines) {
    float width = static_cast<float>(w(" first line"));
    hb->frameCalls.clear();
    platform::setColor(10, 20, 30);
    // Each of the two lines is drawn five times, four black outline passes and then the text in
    // white, so every fifth call has r 255. The colour set before is not used, and white is left
    // current afterwards.
    drawSpecText2("first line second", 0, 0, width, "CENTER");
    auto t = texts();
    ASSERT_EQ(t.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t[i].state.r, (i % 5 == 4) ? 255 : 0) << i;
    EXPECT_EQ(platform::drawState().r, 255);
    // RIGHT lines are drawn as in the plain block, in the current colour.
    hb->frameCalls.clear();
    platform::setColor(10, 20, 30);
    drawSpecText2("first line", 0, 0, 500, "RIGHT");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].state.r, 10);

    struct Case {
        const char* align;
        float x;
    };
    const std::string s = "Score";
    // The outline passes sit one pixel off the text position on both axes. Alignment here ignores
    // case but not blanks, so " CENTER" draws left at x 200. center subtracts half the width from
    // x and RIGHT the whole width.
    const Case cases[] = {{"center", static_cast<float>(200 - w(s) / 2)},
                          {"RIGHT", static_cast<float>(200 - w(s))},
                          {" CENTER", 200}};  // not trimmed: left
    for (const auto& c : cases) {
        hb->frameCalls.clear();
        drawOutLinedText(s, 200, 50, nullptr, nullptr, c.align);
        auto o = texts();
        ASSERT_EQ(o.size(), 5u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(o[i].state.r, 0);
            EXPECT_EQ(std::abs(o[i].x - c.x), 1.0f);
            EXPECT_EQ(std::abs(o[i].y - 50), 1.0f);
        }
        EXPECT_FLOAT_EQ(o[4].x, c.x) << c.align;
        EXPECT_EQ(o[4].state.r, 255);
    }
    TRGB red;
    red.g = red.b = 0;
    auto blue = std::make_shared<TRGB>();
    blue->r = blue->g = 0;
    hb->frameCalls.clear();
    // The first colour pointer colours the outline and the second the text; the checks show the
    // unset r of red and b of blue staying 255.
    drawOutLinedText(s, 0, 0, &red, blue, "");
    EXPECT_EQ(texts()[0].state.r, 255);
    EXPECT_EQ(texts()[0].state.g, 0);
    EXPECT_EQ(texts()[4].state.b, 255);
    EXPECT_EQ(texts()[4].state.r, 0);
}

TEST_F(TextDrawTest, CutTextKeepsTheEndBehindTwoDots) {
    const std::string text = "abcdefgh";
    // drawCutText returns what it drew: the end of the text behind "..", with as many end
    // characters as fit the width. When even "..h" does not fit, it returns nothing.
    EXPECT_EQ(drawCutText(text, 0, 0, w("..efgh")), "..efgh");
    EXPECT_EQ(drawCutText(text, 0, 0, w("..efgh") + 1), "..efgh");
    EXPECT_EQ(drawCutText(text, 0, 0, w("..h") - 1), "");
    // cutText keeps the start and appends "..", here dropping only the last letter; with 100000
    // the text comes back whole.
    EXPECT_EQ(cutText(text, 1), "abcdefg..");
    EXPECT_EQ(cutText(text, 100000), text);

    // With no active font the width is 0 and myDrawText records nothing; mySetImageFont makes the
    // fixture's font active, after which measurements match the platform's.
    _actFont = nullptr;
    EXPECT_EQ(myTextWidth("abc"), 0);
    hb->frameCalls.clear();
    myDrawText("abc", 0, 0);
    EXPECT_TRUE(hb->frameCalls.empty());
    mySetImageFont(font);
    EXPECT_EQ(myTextWidth("abc"), w("abc"));
    EXPECT_EQ(myTextHeight("abc"), letter);
    // Clearing _actFont again keeps this font from carrying into other tests.
    _actFont = nullptr;
}

}  // namespace
