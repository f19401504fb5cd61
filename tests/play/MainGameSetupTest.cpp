// The level screen's one-time set-up against the shipped data folder: every
// image, font and text loads without a notice, into the right place, with the
// right handle; the layout carries MENU and six inert bonus widgets.
#include <string>
#include <vector>

#include "LevelScreenFixture.h"
#include "board/Chip.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Dim.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiObject.h"
#include "play/LGLine.h"
#include "play/StarEffect.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace {

using playtest::LevelScreenFixture;

class MainGameSetupTest : public LevelScreenFixture {
protected:
    void SetUp() override {
        LevelScreenFixture::SetUp();
        savedBdir = bdir;
        savedLang = lang;
        bdir = testsupport::kData;
        lang = "en";
    }
    void TearDown() override {
        bdir = savedBdir;
        lang = savedLang;
        LevelScreenFixture::TearDown();
    }
    std::string savedBdir, savedLang;
};

bool centred(const platform::ImagePtr& img) {
    return img && img->handleX == static_cast<float>(img->width() / 2) &&
           img->handleY == static_cast<float>(img->height() / 2);
}
bool topLeft(const platform::ImagePtr& img) { return img && img->handleX == 0 && img->handleY == 0; }

// The gold found is a bare number on the top panel unless the panel says what
// it counts: a gold coin just left of the count (centred on x 390), clear of
// the level number before it.
TEST_F(MainGameSetupTest, TopPanelCarriesTheGoldCountsSign) {
    screen.setup();
    ASSERT_TRUE(screen.panelUp && !screen.panelUp->cells.empty());
    const platform::Pixmap& px = screen.panelUp->cells[0];
    const int left = 512 - screen.panelUp->width() / 2;  // where the panel is drawn
    int goldPixels = 0;
    for (int x = 320; x < 362; ++x)
        for (int y = 14; y < 44; ++y) {
            const uint32_t c = px.pixel(x - left, y);
            const int r = int(c >> 24), g = int(c >> 16 & 255), b = int(c >> 8 & 255);
            if (r > 200 && g > 140 && g < 220 && b < 110) ++goldPixels;
        }
    EXPECT_GT(goldPixels, 200);
}

TEST_F(MainGameSetupTest, ConstructionValuesBeforeSetUp) {
    TMainGame fresh;
    EXPECT_EQ(fresh.id, "Screen Object");
    EXPECT_EQ(fresh.overPowerUp, -1);
    EXPECT_EQ(fresh.bonusOdl, 50.0f);
    EXPECT_EQ(fresh.buttonAddY, 5);
    EXPECT_EQ(fresh.timex, 600);
    EXPECT_EQ(fresh.pos1X, 33);
    EXPECT_EQ(fresh.pos1Y, 632);
    EXPECT_EQ(fresh.pos2X, 46);
    EXPECT_EQ(fresh.pos2Y, 724);
    EXPECT_EQ(fresh.pos3X, 135);
    EXPECT_EQ(fresh.pos3Y, 733);
    EXPECT_FALSE(fresh.panelUp);
    EXPECT_FALSE(fresh.nImg[0]);
    EXPECT_FALSE(fresh.tipFont);
    EXPECT_FALSE(fresh.m3Game);
}

TEST_F(MainGameSetupTest, EveryImageFontAndTextLoadsWithoutANotice) {
    screen.setup();
    EXPECT_TRUE(hb->notices.empty()) << hb->notices.front();
    EXPECT_EQ(screen.id, "MAIN-GAME");

    const std::vector<std::pair<const char*, platform::ImagePtr>> topLeftImages = {
        {"panelUp", screen.panelUp},         {"timePodklad", screen.timePodklad}, {"timeLine", screen.timeLine},
        {"timePanel", screen.timePanel},     {"timeGlass", screen.timeGlass},     {"timeBar", screen.timeBar},
        {"pasek", screen.pasek},             {"podBonus", screen.podBonus},       {"podPrzycisk", screen.podPrzycisk},
        {"podPrzycisk2", screen.podPrzycisk2}, {"pasekDno", screen.pasekDno},   {"pasekRamka", screen.pasekRamka},
        {"panelDown", screen.panelDown},     {"scoreimg", screen.scoreimg},       {"levelImg", screen.levelImg},
    };
    for (const auto& [name, img] : topLeftImages) EXPECT_TRUE(topLeft(img)) << name;
    for (int h = 0; h < 2; ++h)
        for (int p = 0; p < 6; ++p)
            for (int v = 0; v < 2; ++v) EXPECT_TRUE(topLeft(screen.powerUpImg[h][p][v])) << h << p << v;
    for (int d = 0; d < 10; ++d) EXPECT_TRUE(topLeft(screen.nImg[d])) << "digit " << d;

    std::vector<std::pair<std::string, platform::ImagePtr>> centredImages = {
        {"tick", screen.tick}, {"last2", screen.last2}, {"last3", screen.last3},
        {"poswiata0", TChip::poswiata[0]}, {"poswiata1", TChip::poswiata[1]}, {"star", TStarEffect::img},
        {"chain0", TTile::chainImg[0]}, {"chain1", TTile::chainImg[1]},
    };
    for (int k = 0; k < 3; ++k) {
        centredImages.emplace_back("trybImg" + std::to_string(k), screen.trybImg[k]);
        centredImages.emplace_back("trybImgSmall" + std::to_string(k), screen.trybImgSmall[k]);
        centredImages.emplace_back("starImg" + std::to_string(k), screen.starImg[k]);
    }
    for (int n = 0; n < 21; ++n) centredImages.emplace_back("coin" + std::to_string(n), TChip::coinImg[n]);
    for (const auto& [name, img] : centredImages) EXPECT_TRUE(centred(img)) << name;

    // The buttons fill and hover as 93 x 94 icons.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(platform::imageWidth(screen.trybImgSmall[k]), 93);
        EXPECT_EQ(platform::imageHeight(screen.trybImgSmall[k]), 94);
    }

    // The board, its kinds and its images; the line piece is asked for under
    // a folder name in other letter case and still found.
    ASSERT_TRUE(screen.m3Game);
    EXPECT_GT(screen.m3Game->chipsList.count(), 0);
    EXPECT_GT(screen.m3Game->bonusList.count(), 0);
    EXPECT_GT(screen.m3Game->tilesList.count(), 0);
    EXPECT_GT(screen.m3Game->frameList.count(), 0);
    ASSERT_TRUE(screen.m3Game->overImg);
    EXPECT_EQ(screen.m3Game->overImg->frames(), 25);
    EXPECT_TRUE(centred(screen.m3Game->linia));
    EXPECT_TRUE(centred(screen.m3Game->chestImg[0]));
    EXPECT_TRUE(centred(screen.m3Game->chestImg[1]));

    // Lightning pieces: the end at its right edge, the middles at their left,
    // all at half the end piece's height.
    for (const auto& piece : TLGLine::img) ASSERT_TRUE(piece);
    const float half = static_cast<float>(TLGLine::img[0]->height() / 2);
    EXPECT_EQ(TLGLine::img[0]->handleX, static_cast<float>(TLGLine::img[0]->width() - 1));
    for (const auto& piece : TLGLine::img) EXPECT_EQ(piece->handleY, half);
    EXPECT_EQ(TLGLine::img[1]->handleX, 0.0f);
    EXPECT_EQ(TLGLine::img[2]->handleX, 0.0f);

    for (int d = 0; d < 10; ++d) EXPECT_EQ(screen.nAddY[d], d < 2 ? 0 : 1) << d;

    // Fonts: the cache hands equal requests one object.
    for (const auto& f : {screen.scoreFont1, screen.scoreFont2, screen.multiFont, screen.timeFont, screen.matchFont,
                          screen.toolTipFont, screen.toolTipTitleFont, screen.tipFont, screen.systemFont})
        EXPECT_TRUE(f);
    EXPECT_EQ(screen.multiFont, screen.toolTipFont);
    EXPECT_EQ(screen.timeFont, screen.matchFont);
    EXPECT_NE(screen.scoreFont1, screen.scoreFont2);
    EXPECT_EQ(screen.tipFont->pixelSize, 32);

    // Texts: every line the screen reads is there, in its field.
    EXPECT_EQ(screen.txtScore, "Score");
    EXPECT_EQ(screen.txtMatch[0], "Swap");
    EXPECT_EQ(screen.txtMatch[2], "Group");
    EXPECT_EQ(screen.txtLevel, "Level ");
    EXPECT_EQ(screen.txtTilesLeft, "Tiles left");
    EXPECT_EQ(screen.txtPuzzlesLeft, "Puzzles left");
    EXPECT_EQ(screen.txtPowerUp[0], "Hammer");
    EXPECT_EQ(screen.txtPowerUpOpis[5], "Strikes chips all over the board.");
    EXPECT_EQ(screen.txtPicKTile1, "Pick a tile for the hammer");
    EXPECT_EQ(screen.txtPickTile4, "Pick a tile to fire at");
    for (const auto* t : {&screen.txtTime, &screen.txtNotAvailable, &screen.txtCharged, &screen.txtReadyToUse,
                          &screen.txtPickTile2, &screen.txtPickTile3})
        EXPECT_NE(*t, BEYOND_TEXT_ARRAY);

    // The layout: MENU on the screen, and the six bonus widgets where no
    // pointer reaches and switched off, so a click never fires a power-up.
    ASSERT_TRUE(screen.Gui);
    auto menu = screen.Gui->getItem("MENU");
    ASSERT_EQ(menu->_id, "MENU");
    EXPECT_EQ(menu->_a, 1);
    ASSERT_TRUE(menu->dim);
    EXPECT_GE(menu->dim->x1, 0);
    EXPECT_LE(menu->dim->x2, 1024);
    EXPECT_LE(menu->dim->y2, 768);
    for (int k = 1; k <= 6; ++k) {
        auto w = screen.Gui->getItem("bonus_" + std::to_string(k));
        ASSERT_EQ(w->_id, "bonus_" + std::to_string(k));
        EXPECT_EQ(w->_a, 0);
        EXPECT_EQ(w->_v, 0);
        ASSERT_TRUE(w->dim);
        EXPECT_LT(w->dim->x2, 0);
        EXPECT_LT(w->dim->y2, 0);
    }
}

TEST_F(MainGameSetupTest, SecondSetUpReplacesTheBoard) {
    screen.setup();
    std::weak_ptr<TM3Game> first = screen.m3Game;
    screen._setupGame();
    EXPECT_TRUE(screen.m3Game);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(hb->notices.empty());
}

TEST_F(MainGameSetupTest, MissingImageIsReportedAndLeftEmpty) {
    // A data root with only the text tables: the images are missing.
    bdir = "/nonexistent-emberwick-root/";
    screen._setupGUI();
    EXPECT_FALSE(screen.panelUp);
    EXPECT_FALSE(screen.tick);
    ASSERT_FALSE(hb->notices.empty());
    bool named = false;
    for (const auto& n : hb->notices) named = named || n.find("gfx/gui/mainGame/panelup.png") != std::string::npos;
    EXPECT_TRUE(named);
    // Drawing the empty images draws nothing and does not fail.
    screen.drawImgText("123", 10, 10, 1);
    EXPECT_EQ(screen._centerWid, 0.0f);
}

TEST_F(MainGameSetupTest, StepsRunLayoutBoardTextsThenTheOverlayFont) {
    struct Recording : TMainGame {
        std::vector<std::string> steps;
        int _setupGUI() override {
            steps.push_back(systemFont ? "gui after font" : "gui");
            return 0;
        }
        int _setupGame() override {
            steps.push_back("game");
            return 0;
        }
        int _setupTexts() override {
            steps.push_back("texts");
            return 0;
        }
    } r;
    r.setup();
    EXPECT_EQ(r.steps, (std::vector<std::string>{"gui", "game", "texts"}));
    EXPECT_TRUE(r.systemFont);  // the drawing layer's own font, from the empty path
}

TEST_F(MainGameSetupTest, ShortTextTableLeavesThePromptsMarked) {
    testsupport::TempDir root;
    std::string table;
    for (int n = 1; n <= 25; ++n) table += "line " + std::to_string(n) + "\n";
    root.write("txt/en/mainGame.txt", table);
    bdir = root.str();
    screen._setupTexts();
    EXPECT_EQ(screen.txtScore, "line 1");
    EXPECT_EQ(screen.txtTime, "line 2");
    EXPECT_EQ(screen.txtMatch[0], "line 5");
    EXPECT_EQ(screen.txtLevel, "line 8");
    EXPECT_EQ(screen.txtTilesLeft, "line 9");  // line 9 before line 10, unlike their declaration
    EXPECT_EQ(screen.txtPuzzlesLeft, "line 10");
    EXPECT_EQ(screen.txtPowerUp[1], "line 13");
    EXPECT_EQ(screen.txtPowerUpOpis[1], "line 14");
    EXPECT_EQ(screen.txtPowerUpOpis[5], "line 22");
    EXPECT_EQ(screen.txtReadyToUse, "line 25");
    for (const auto* t : {&screen.txtPicKTile1, &screen.txtPickTile2, &screen.txtPickTile3, &screen.txtPickTile4})
        EXPECT_EQ(*t, BEYOND_TEXT_ARRAY);
}

TEST_F(MainGameSetupTest, CaptionsComeFromTheLanguageFolder) {
    // A language without captions of its own: only the two captions are
    // missing; digits, chains, chests and the line piece do not change.
    lang = "zz";
    screen._setupGame();
    EXPECT_FALSE(screen.scoreimg);
    EXPECT_FALSE(screen.levelImg);
    ASSERT_EQ(hb->notices.size(), 2u);
    EXPECT_NE(hb->notices[0].find("gfx/gui/mainGame/zz/score.png"), std::string::npos);
    EXPECT_NE(hb->notices[1].find("gfx/gui/mainGame/zz/level.png"), std::string::npos);
    EXPECT_TRUE(screen.nImg[0] && screen.m3Game->linia && TTile::chainImg[1] && screen.m3Game->chestImg[1]);
}

}  // namespace
