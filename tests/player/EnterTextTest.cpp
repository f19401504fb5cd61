// The text entry window on the shipped layout: which characters it takes and
// how many, Return and Esc, the hidden OK and Cancel buttons, and input typed
// during the fade-in.
#include "WindowsFixture.h"
#include "framework/gui/Text.h"
#include "platform/Input.h"

namespace profiletest {
namespace {

class EnterTextTest : public WindowsFixture {};

TEST_F(EnterTextTest, TypedCharactersAndLength) {
    struct Case {
        const char* name;
        std::string initial;
        std::u32string typed;
        std::string result;
    };
    const Case cases[] = {
        {"letters and digits", "", U"Ann42\r", "Ann42"},
        {"space, slash, punctuation, accents and Tab refused", "", U"a b/c!-\u00e9\u0416\t_9\r", "abc9"},
        {"the 16th character is ignored", "", U"abcdefghijklmnopqrs\r", "abcdefghijklmno"},
        {"a long initial text stays whole and takes nothing", "ABCDEFGHIJKLMNOPQ", U"x\r", "ABCDEFGHIJKLMNOPQ"},
        {"Backspace brings it below 15 again", "ABCDEFGHIJKLMNOPQ", U"\b\b\bxyz\r", "ABCDEFGHIJKLMNx"},
        {"Backspace on an empty text", "", U"\b\bq\r", "q"},
        {"Return on an empty text does nothing", "", U"\r\rZ\r", "Z"},
        {"slashes alone cannot be confirmed", "", U"//\r\x1b", "//"},
        {"Esc cancels", "Ann", U"Bo\x1b", "//"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hb->typeText(c.typed);
        EXPECT_EQ(entry.mainloop(nullptr, c.initial, "Name?", 0), c.result);
        EXPECT_EQ(entry.alpha, 0);
    }
    for (int code : {'0', '9', 'A', 'Z', 'a', 'z'}) EXPECT_EQ(entry.charOk(code), 1) << code;
    for (int code : {int('/'), int(':'), int('@'), int('['), int('`'), int('{'), int(' '), 0xE9, 0}) 
        EXPECT_EQ(entry.charOk(code), 0) << code;
}

// A key the line does not take (a space, a hyphen, a 16th character) shows:
// the line and its caret turn red for a moment; taken keys leave them gold.
TEST_F(EnterTextTest, RefusedKeyShows) {
    struct Case {
        const char* name;
        std::string initial;
        std::u32string typed;
        bool shows;
    };
    const Case cases[] = {
        {"letters only", "", U"Bob\x1b", false},
        {"a space", "", U"Bob L\x1b", true},
        {"a hyphen", "", U"Lee-\x1b", true},
        {"past the length", "ABCDEFGHIJKLMNO", U"x\x1b", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool red = false, caretRed = false;
        step = [&] {
            for (const auto& call : hb->lastFrameCalls) {
                const auto& st = call.state;
                if (st.r != TEnterText::kRefusedColour[0] || st.g != TEnterText::kRefusedColour[1] ||
                    st.b != TEnterText::kRefusedColour[2])
                    continue;
                red = red || (call.kind == platform::DrawCall::Text && call.text == entry.entry);
                caretRed = caretRed || call.kind == platform::DrawCall::Rect;
            }
        };
        entry.refusedUntil = 0;
        hb->typeText(c.typed);
        entry.mainloop(nullptr, c.initial, "Name?", 0);
        EXPECT_EQ(red, c.shows);
        EXPECT_EQ(caretRed, c.shows);
    }
}

// Keys typed while the window fades in wait in the queue and arrive once it
// is fully shown, one a frame; nothing is read before.
TEST_F(EnterTextTest, InputWaitsForTheFadeInThenComesOneAFrame) {
    std::string seenAtFullAlpha;
    bool readEarly = false;
    int shownFrames = 0;
    step = [&] {
        if (entry.dAlpha == 1 && entry.alpha < 1 && !entry.entry.empty()) readEarly = true;
        if (entry.alpha == 1 && entry.dAlpha == 1 && ++shownFrames == 2) seenAtFullAlpha = entry.entry;
    };
    hb->typeText(U"Abc\r");
    EXPECT_EQ(entry.mainloop(nullptr, "", "Name?", 0), "Abc");
    EXPECT_FALSE(readEarly);
    EXPECT_EQ(seenAtFullAlpha, "A");  // the first frame at full opacity took one character
}

TEST_F(EnterTextTest, OkHiddenWhileEmptyCancelHiddenOnRequestEscStillCancels) {
    auto ok = entry.Gui->getItem("ok");
    auto okPanel = entry.Gui->getItem("okPanel");
    auto cancel = entry.Gui->getItem("cancel");
    int checked = 0;
    step = [&] {
        if (entry.alpha != 1 || entry.dAlpha != 1) return;
        if (checked == 0) {
            // Empty: OK and its backing are off; a click where OK lies does nothing.
            EXPECT_EQ(ok->_v + ok->_a + okPanel->_v + okPanel->_a, 0);
            EXPECT_EQ(cancel->_v, 0);
            EXPECT_EQ(cancel->_a, 0);
            checked = 1;
            clickItem(entry.Gui, "ok");
            hb->typeText(U"P");
        } else if (checked == 1 && entry.entry == "P") {
            EXPECT_EQ(ok->_v + ok->_a + okPanel->_v + okPanel->_a, 4);
            checked = 2;
            hb->tapKey(platform::KEY_ESCAPE);
        }
    };
    EXPECT_EQ(entry.mainloop(nullptr, "", "Name?", 1), "//");
    EXPECT_EQ(checked, 2);

    // With Cancel shown, its click cancels; OK confirms.
    checked = 0;
    step = [&] {
        if (checked == 0 && entry.alpha == 1 && entry.dAlpha == 1) {
            checked = 1;
            EXPECT_EQ(cancel->_v, 1);
            clickItem(entry.Gui, "cancel");
        }
    };
    EXPECT_EQ(entry.mainloop(nullptr, "Ann", "Name?", 0), "//");
    checked = 0;
    step = [&] {
        if (checked == 0 && entry.alpha == 1 && entry.dAlpha == 1) {
            checked = 1;
            clickItem(entry.Gui, "ok");
        }
    };
    EXPECT_EQ(entry.mainloop(nullptr, "Ann", "Name?", 0), "Ann");
    // The prompt shows in the layout's text.
    auto* prompt = dynamic_cast<TText*>(entry.Gui->getItem("text").get());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->_txt, "Name?");
}

}  // namespace
}  // namespace profiletest
