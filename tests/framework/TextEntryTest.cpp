// Text entries: typing from the character queue one character a frame,
// Backspace, Return as a click, the length limit, the declaration, the caret
// and the drawn tail of a long text. Input comes from the headless script.
#include <gtest/gtest.h>

#include "SideWidgetsSupport.h"
#include "framework/gui/TextEntry.h"

namespace {

class TextEntryTest : public sidewidgets::Fixture {
protected:
    void type(const std::u32string& text) { hb->typeText(text); }
    TTextEntryPtr entry(TGui& gui, const std::string& id) {
        return std::dynamic_pointer_cast<TTextEntry>(gui.getItem(id));
    }
};

TEST_F(TextEntryTest, TypingBackspaceReturnAndTheLimit) {
    auto gui = layout("TEXTENTRY name {\n POSITION = \"100 200\"\n}\n");
    auto e = entry(*gui, "name");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->_maxZnakow, 25);

    // Two characters typed between frames arrive one a frame.
    type(U"ab");
    step(*gui);
    EXPECT_EQ(e->_txt, "a");
    step(*gui);
    EXPECT_EQ(e->_txt, "ab");

    struct Case {
        std::u32string typed;
        std::string text;
        int clicked;
    };
    const Case cases[] = {
        {U"\b", "a", 0},
        {U"\t", "a\t", 0},         // control characters are stored like letters
        {U"\x00e9", "a\té", 0},    // one character, whatever its encoding's length
        {U"\b", "a\t", 0},
        {U"\r", "a\t", 1},         // Return: a click, the text unchanged
        {U"\b\b\b", "", 0},        // Backspace on an empty text leaves it empty
    };
    for (const auto& c : cases) {
        type(c.typed);
        for (size_t i = 0; i < c.typed.size(); ++i) step(*gui);
        EXPECT_EQ(e->_txt, c.text);
        EXPECT_EQ(gui->clickedItem("NAME"), c.clicked) << e->_txt;
    }

    // Twenty-six characters: the twenty-sixth is dropped.
    type(U"abcdefghijklmnopqrstuvwxyz");
    steps(*gui, 26);
    EXPECT_EQ(e->_txt, "abcdefghijklmnopqrstuvwxy");

    // A longer text set by code stays whole; typing waits until Backspace brings
    // it under the limit.
    e->setTxt(std::string(30, 'x'));
    type(U"q\b\b\b\b\b\bz");
    steps(*gui, 8);
    EXPECT_EQ(e->getTxt(), std::string(24, 'x') + "z");
}

TEST_F(TextEntryTest, EveryEntryTakesItsOwnCharacterEvenWhenInactive) {
    // VISIBLE lands in the active flag and ACTIVE in the visible flag.
    auto gui = layout(
        "TEXTENTRY first {\n POSITION = \"0 0\"\n WIDTH = 3\n}\n"
        "TEXTENTRY second {\n POSITION = \"0 40\"\n VISIBLE = false\n ACTIVE = TRUE\n}\n");
    auto first = entry(*gui, "first");
    auto second = entry(*gui, "second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->_a, 0);
    EXPECT_EQ(second->_v, 1);
    type(U"xy");
    step(*gui);
    EXPECT_EQ(first->_txt, "x");
    EXPECT_EQ(second->_txt, "y");
    // The inactive entry shows its text but no caret.
    EXPECT_EQ(callsOf(platform::DrawCall::Rect).size(), 1u);
}

TEST_F(TextEntryTest, DeclarationValues) {
    font("gfx/fonts/face.ttf");
    auto gui = layout(
        "FONT face {\n URL = gfx/fonts/face.ttf\n SIZE = 20\n}\n"
        "TEXTENTRY a {\n POSITION = \"10 20 150\"\n WIDTH = 8\n RGB = \"1 2 3\"\n FONT = FACE\n}\n"
        "TEXTENTRY b {\n POSITION = \"5\"\n RGB = \"-1 0 0\"\n FONT = nowhere\n}\n");
    EXPECT_EQ(takeNotices(), (std::vector<std::string>{" >> BLAD! << : Nie znaleziono czcionki : nowhere"}));
    auto a = entry(*gui, "a");
    auto b = entry(*gui, "b");
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->_font);
    EXPECT_EQ(a->_font->pixelSize, 20);
    EXPECT_EQ((std::vector<float>{a->dim->x, a->dim->y, a->dim->w, a->dim->h}),
              (std::vector<float>{10, 20, 150, static_cast<float>(a->_font->height())}));
    EXPECT_EQ(a->_maxZnakow, 8);
    EXPECT_EQ((std::vector<int>{a->rgb->r, a->rgb->g, a->rgb->b}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a->_class, RGM_textEntry);
    // The entry has no hit box of its own.
    EXPECT_EQ(a->dim->x2, 0);
    // Missing numbers read as 0, the width stays 300; without a colour, no font.
    EXPECT_EQ((std::vector<float>{b->dim->x, b->dim->y, b->dim->w}), (std::vector<float>{5, 0, 300}));
    EXPECT_FALSE(b->rgb);
    EXPECT_FALSE(b->_font);
}

TEST_F(TextEntryTest, CaretBlinksAndFollowsTheShownText) {
    setClock(1000);
    auto e = createTextEntry("e", nullptr, 50, 60, 80, 40, createRGB(10, 20, 30), 1, 1);
    EXPECT_EQ(e->_czas, 1300);
    e->setTxt("Hi");
    auto gui = createGui();
    gui->addItem(e);
    platform::setFont(nullptr);
    const float aWidth = static_cast<float>(platform::textWidth("A"));

    step(*gui);  // the clock passes 1000 + 1000/60
    auto text = callsOf(platform::DrawCall::Text);
    auto caret = callsOf(platform::DrawCall::Rect);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, "Hi");
    EXPECT_EQ(text[0].x, 50);
    EXPECT_EQ(text[0].state.r, 10);
    ASSERT_EQ(caret.size(), 1u);
    EXPECT_EQ(caret[0].x, 50 + platform::textWidth("Hi") + 2);
    EXPECT_EQ(caret[0].y, 60);
    EXPECT_EQ(caret[0].w, aWidth);

    // Past the deadline the caret hides; the next deadline is 300 ms later.
    setClock(1301);
    step(*gui);
    EXPECT_TRUE(callsOf(platform::DrawCall::Rect).empty());
    EXPECT_EQ(e->_czas, 1301 + 17 + 300);
    setClock(1618);
    step(*gui);
    EXPECT_EQ(callsOf(platform::DrawCall::Rect).size(), 1u);

    // A text as wide as the entry shows its tail behind ".."; the caret stands
    // two pixels after what was drawn.
    e->setTxt("abcdefghijklmnopqrstuvwxyz");
    step(*gui);
    text = callsOf(platform::DrawCall::Text);
    ASSERT_FALSE(text.empty());
    std::string shown;
    for (const auto& t : text) shown += t.text;
    EXPECT_EQ(shown.substr(0, 2), "..");
    EXPECT_EQ(shown.back(), 'z');
    EXPECT_LE(platform::textWidth(shown), 80);
    caret = callsOf(platform::DrawCall::Rect);
    ASSERT_EQ(caret.size(), 1u);
    EXPECT_EQ(caret[0].x, 50 + platform::textWidth(shown) + 2);
}

TEST_F(TextEntryTest, EntryWithoutColourTakesTheColourInForce) {
    auto e = createTextEntry("e", nullptr, 0, 0, 300, 10, nullptr, 1, 1);
    e->setTxt("ok");
    platform::setColor(40, 50, 60);
    e->draw(0, 0);
    auto text = callsOf(platform::DrawCall::Text);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ((std::vector<int>{text[0].state.r, text[0].state.g, text[0].state.b}),
              (std::vector<int>{40, 50, 60}));
}

}  // namespace
