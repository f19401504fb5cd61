// Text lists: the window of rows that fits the box, highlights, colours, and an
// attached scroll bar drawn and updated with the list.
#include <gtest/gtest.h>

#include "SideWidgetsSupport.h"
#include "framework/data/RCMFile.h"
#include "framework/gui/Suwak.h"
#include "framework/gui/TextList.h"

namespace {

class TextListTest : public sidewidgets::Fixture {
protected:
    void SetUp() override {
        sidewidgets::Fixture::SetUp();
        face = platform::loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
        ASSERT_TRUE(face);
        rowH = face->height();
    }
    platform::FontPtr face;
    int rowH = 0;
};

TEST_F(TextListTest, WindowOfRowsThatFitTheBox) {
    struct Case {
        int boxH;
        int endInt;
    };
    // Five whole rows: entries 0 to 5 show. A box of 101 rows or more leaves endInt 0.
    const Case cases[] = {{5 * rowH, 5}, {5 * rowH + rowH - 1, 5}, {5 * rowH - 1, 4}, {101 * rowH, 0}};
    for (const auto& c : cases) {
        auto list = createTextList("list", 10, 20, 300, c.boxH, 1, 2, 3, face, 1, 1);
        EXPECT_EQ(list->endInt, c.endInt) << c.boxH;
    }

    auto list = createTextList("list", 10, 20, 300, 5 * rowH, 1, 2, 3, face, 1, 1);
    EXPECT_EQ(list->_class, RGM_textlist);
    for (int i = 0; i < 7; ++i) list->addText("id" + std::to_string(i), "row " + std::to_string(i));
    ASSERT_EQ(list->_listaWidocznych.size(), 6u);
    EXPECT_EQ(list->_listaWidocznych.back()->id, "id5");

    platform::setFont(face);
    list->draw(0, 0);
    auto text = callsOf(platform::DrawCall::Text);
    ASSERT_EQ(text.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(text[static_cast<size_t>(i)].text, "row " + std::to_string(i));
        EXPECT_EQ(text[static_cast<size_t>(i)].y, 20 + i * rowH);
        EXPECT_EQ(text[static_cast<size_t>(i)].state.r, 1);
    }
    EXPECT_TRUE(callsOf(platform::DrawCall::Rect).empty());
}

TEST_F(TextListTest, HighlightsAndColours) {
    auto list = createTextList("list", 10, 20, 300, 5 * rowH, 1, 2, 3, face, 1, 1);
    list->_alpha = 0.5f;
    for (int i = 0; i < 3; ++i) list->addText("id" + std::to_string(i), "row " + std::to_string(i));
    // Only the highlight colour changes.
    list->setRGB(200, 100, 50);
    EXPECT_EQ((std::vector<int>{list->rgb->r, list->rgb->g, list->rgb->b}), (std::vector<int>{1, 2, 3}));
    list->overedOption = list->listaWpisow[1];
    list->clickedOption = list->listaWpisow[1];

    platform::setFont(face);
    list->draw(0, 0);
    auto rects = callsOf(platform::DrawCall::Rect);
    ASSERT_EQ(rects.size(), 2u);
    const float alphas[] = {0.3f, 0.7f};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(rects[i].state.alpha, alphas[i]);
        EXPECT_EQ(rects[i].state.r, 200);
        EXPECT_EQ(rects[i].y, 20 + rowH);
        EXPECT_EQ(rects[i].w, 300);
    }
    // Rows from the first highlighted one on are drawn at full opacity.
    auto text = callsOf(platform::DrawCall::Text);
    ASSERT_EQ(text.size(), 3u);
    EXPECT_FLOAT_EQ(text[0].state.alpha, 0.5f);
    EXPECT_FLOAT_EQ(text[1].state.alpha, 1.0f);
    EXPECT_FLOAT_EQ(text[2].state.alpha, 1.0f);
    EXPECT_EQ(TTextList::createFromList(), nullptr);
}

TEST_F(TextListTest, AttachedScrollBarRunsWithTheList) {
    themeFile("themes/slider.dat",
              {{"SUWAK",
                {{"przyciskGora", {40, 10}}, {"pasekGora", {12, 4}}, {"pasekSrodek", {12, 1}},
                 {"suwakGora", {10, 3}}, {"suwakSrodek", {10, 1}}, {"suwakDol", {10, 6}}}}});
    auto theme = std::make_shared<TTheme>();
    theme->loadSuwakGFX(*loadRCMFile(path("themes/slider.dat")));
    auto list = createTextList("list", 10, 20, 300, 5 * rowH, 1, 2, 3, face, 1, 1);
    list->addText("a", "first");
    list->suwak = createSuwak("bar", 320, 20, 200, 4, theme);
    auto gui = createGui();
    gui->addItem(list);

    // The list's update runs the bar's, which grabs the thumb under the pointer.
    pressAt(320, 40);
    step(*gui);
    EXPECT_EQ(list->suwak->_suwakHolded, 1);
    // The bar is drawn after the rows.
    ASSERT_FALSE(hb->frameCalls.empty());
    EXPECT_EQ(hb->frameCalls.front().kind, platform::DrawCall::Text);
    EXPECT_EQ(hb->frameCalls.back().image, theme->suwak[4]);
    // Nothing reports an option of the list.
    EXPECT_EQ(gui->_clicked, "");
}

}  // namespace
