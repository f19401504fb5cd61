// The board's drawing on the headless backend's recording: the order of the
// layers, the looks chips take, and the background that is tried once.
#include <gtest/gtest.h>

#include <map>

#include "PlayFixture.h"
#include "board/BackGround.h"
#include "framework/System.h"
#include "framework/gui/Dim.h"
#include "support/DrawState.h"

using namespace boardtest;

namespace {

platform::ImagePtr tinyImage() {
    platform::Pixmap px;
    px.w = px.h = 4;
    px.rgba.assign(4 * 4 * 4, 255);
    auto img = platform::imageFromPixmap(px);
    img->midHandle();
    return img;
}

// A board whose group finder answers with every chip of the hovered cell's kind.
class GroupBoard : public TM3Game {
public:
    std::shared_ptr<platform::TList<TChip>> getMatchedChips(const std::shared_ptr<TTile>& cell) override {
        auto out = std::make_shared<platform::TList<TChip>>();
        if (!cell || !cell->chip) return out;
        for (const auto& row : level->tile)
            for (const auto& t : row)
                if (t->chip && t->chip->kindId() == cell->chip->kindId()) out->addLast(t->chip);
        return out;
    }
};

class DrawTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        testsupport::resetDrawState();
        auto group = std::make_shared<GroupBoard>();
        fillBoard(*group);
        group->settings->xSpeed = group->settings->ySpeed = 10;
        board = group;
        screen.m3Game = board;
        tileImg = tinyImage();
        frameImg = tinyImage();
        chestImg = tinyImage();
        chainImg = tinyImage();
        board->tilesList.forEach([&](const TTileDataPtr& k) { k->gfx = tileImg; });
        board->frameList.forEach([&](const TM3FrameDataPtr& k) { k->gfx = frameImg; });
        board->chipsList.forEach([&](const TChipDataPtr& k) {
            k->gfx = tinyImage();
            names[k->gfx.get()] = "chip";
        });
        board->chestImg[0] = board->chestImg[1] = chestImg;
        TTile::chainImg[0] = TTile::chainImg[1] = chainImg;
        names[tileImg.get()] = "tile";
        names[frameImg.get()] = "border";
        names[chestImg.get()] = "chest";
        names[chainImg.get()] = "chain";
    }
    void TearDown() override {
        TTile::chainImg[0] = TTile::chainImg[1] = nullptr;
        cheatsMode = 0;
        PlayFixture::TearDown();
    }
    // The layers of the recorded frame, each run of one sort once.
    std::vector<std::string> layers() {
        std::vector<std::string> out;
        for (const auto& call : hb->frameCalls) {
            std::string n = call.kind == platform::DrawCall::Rect ? "rect" : names[call.image.get()];
            if (out.empty() || out.back() != n) out.push_back(n);
        }
        return out;
    }
    platform::ImagePtr tileImg, frameImg, chestImg, chainImg;
    std::map<const platform::Image*, std::string> names;
};

}  // namespace

TEST_F(DrawTest, LayersComeInTheirOrder) {
    bind({{"1 1", "1 1"}, {"1 2", "3 4"}, {"0 0", "0 1"}, {"1 0", "0 0"}});
    level->CreateLevelFrames();
    board->setLevelPosition(512, 384);
    hb->frameCalls.clear();
    board->draw();
    EXPECT_EQ(layers(), (std::vector<std::string>{"tile", "border", "chip", "chest", "chain"}));
    // Every cell: a black shadow 3 px down-right at 0.4 alpha, then its tile.
    const auto& shadow = hb->frameCalls[0];
    const auto& tile = hb->frameCalls[1];
    EXPECT_EQ(shadow.state.r, 0);
    EXPECT_FLOAT_EQ(shadow.state.alpha, 0.4f);
    EXPECT_FLOAT_EQ(shadow.x, tile.x + 3);
    EXPECT_EQ(tile.state.r, 255);
    // Chips draw after every tile, row by row, with their 2 px shadows.
    int chips = 0;
    for (const auto& call : hb->frameCalls)
        if (names[call.image.get()] == "chip") ++chips;
    EXPECT_EQ(chips, 8);
    // The editor puts the border last.
    hb->frameCalls.clear();
    board->drawEDITOR();
    EXPECT_EQ(layers(), (std::vector<std::string>{"tile", "chip", "chest", "chain", "border"}));
}

TEST_F(DrawTest, HoleDrawsNoTileButItsChipAndOverlays) {
    bind({{"0"}, {"1"}, {"1"}, {"1"}});
    hb->frameCalls.clear();
    board->draw();
    EXPECT_EQ(layers(), (std::vector<std::string>{"chip", "chest", "chain"}));
}

TEST_F(DrawTest, GroupHoverLookOnlyForThreeOrMoreInGroupMode) {
    struct Case {
        const char* type;
        const char* row;
        int hover;  // chips drawn in the hover look
    };
    const Case cases[] = {{"GROUP", "1 1 1 2", 3}, {"GROUP", "1 1 2 2", 0}, {"SWAP", "1 1 1 2", 0}, {"CHAIN", "1 1 1 2", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.type << " " << k.row);
        bind({{"1 1 1 1"}, {k.row}}, "1 2 3 4 5 6", k.type);
        for (int c = 0; c < 4; ++c) chip(0, c)->shakeP = 1;  // the hover look wobbles 10 degrees
        board->overTile = cell(0, 0);
        hb->frameCalls.clear();
        board->_drawChips();
        int wobbling = 0;
        for (const auto& call : hb->frameCalls)
            if (call.state.rotation == 10 && call.state.r == 255) ++wobbling;
        EXPECT_EQ(wobbling, k.hover);
    }
}

TEST_F(DrawTest, ChipLooks) {
    bind({{"1 1"}, {"1 2"}});
    auto c = chip(0, 0);
    // A change of kind cross-fades: at progress 0 the new kind is invisible.
    c->changeTo(board->getChipData(3), 0);
    hb->frameCalls.clear();
    board->_drawChips();
    ASSERT_GE(hb->frameCalls.size(), 4u);
    EXPECT_EQ(hb->frameCalls[0].image, board->getChipData(1)->gfx);
    EXPECT_FLOAT_EQ(hb->frameCalls[0].state.alpha, 0.6f);
    EXPECT_EQ(hb->frameCalls[3].image, board->getChipData(3)->gfx);
    EXPECT_FLOAT_EQ(hb->frameCalls[3].state.alpha, 0);
    c->FinishChanging();
    // The picked chip glows additively; a chip in flight or carried off is not drawn here.
    board->pickedTile = cell(0, 0);
    c->overP = 1;
    hb->frameCalls.clear();
    cell(0, 0)->drawChip();
    ASSERT_EQ(hb->frameCalls.size(), 3u);
    EXPECT_EQ(hb->frameCalls[2].state.blend, platform::Blend::Light);
    EXPECT_NEAR(hb->frameCalls[2].state.alpha, 0.3f, 1e-6);
    EXPECT_FLOAT_EQ(c->screenX, cell(0, 0)->dim->x);
    c->tileP = 0.5f;
    hb->frameCalls.clear();
    cell(0, 0)->drawChip();
    EXPECT_TRUE(hb->frameCalls.empty());
    // A kind whose picture failed to load draws nothing and does not fail.
    c->tileP = 0;
    c->cd->gfx = nullptr;
    hb->frameCalls.clear();
    cell(0, 0)->drawChip();
    EXPECT_TRUE(hb->frameCalls.empty());
}

// A coin spins ever faster and leaves after about fifteen seconds of play.
// Drawn while the board stands still (the level's opening, a window over the
// level, the level left for the menu) its time does not run.
TEST_F(DrawTest, CoinSpinsAndLeavesAfterAboutFifteenSecondsOfPlay) {
    for (auto& img : TChip::coinImg) img = tinyImage();
    bind({{"1 1"}, {"56 2"}});
    auto drawFor = [&](int most, bool played) {
        int frames = 0;
        while (chip(0, 0) && frames < most) {
            hb->frameCalls.clear();
            if (played) board->update();
            board->_drawChips();
            hb->present();
            ++frames;
        }
        return frames;
    };
    drawFor(60 * 20, false);
    ASSERT_TRUE(chip(0, 0));
    EXPECT_EQ(chip(0, 0)->coinSpeedTime, 100);
    const int frames = drawFor(2000, true);
    for (auto& img : TChip::coinImg) img = nullptr;
    EXPECT_EQ(chip(0, 0), nullptr);
    EXPECT_GE(frames * 1000 / 60, 99 * 150);
    // A step waits for the clock to pass its deadline: ten 60 Hz frames each.
    EXPECT_LE(frames * 1000 / 60, 100 * 170);
    EXPECT_TRUE(chip(0, 1));
}

TEST_F(DrawTest, DestroyBurstIsTwentyTwoSparksAtMostEvery25Ms) {
    bind({{"1"}, {"3"}});
    int plain = 0, light = 0;
    boardLinks.chipDestroyParticle = [&](int, int, const std::shared_ptr<TRGB>&, int delay, bool isLight) {
        EXPECT_EQ(delay, -1000);
        (isLight ? light : plain) += 1;
    };
    chip(0, 0)->partTime = -1;
    chip(0, 0)->generateDestroyParticlesNormal(0);
    chip(0, 0)->generateDestroyParticlesNormal(0);
    EXPECT_EQ(plain, 7);
    EXPECT_EQ(light, 15);
}

TEST_F(DrawTest, MissingBackgroundIsTriedOnceALevel) {
    auto missing = std::make_shared<TBackGround>();
    missing->id = 99;
    missing->url = "/nonexistent/back.jpg";
    for (int lvl = 0; lvl < 2; ++lvl) {
        bind({{"1"}, {"1"}});
        level->backGround = missing;
        hb->notices.clear();
        for (int i = 0; i < 5; ++i) board->drawBack();
        EXPECT_EQ(hb->notices.size(), 1u);
    }
    hb->frameCalls.clear();
    board->draw();
    EXPECT_FALSE(hb->frameCalls.empty());  // the board itself still draws
}

TEST_F(DrawTest, DebugSquaresMarkChipsWithoutTheirCellLink) {
    bind({{"1 1"}, {"1 2"}});
    chip(0, 1)->tile = nullptr;
    hb->frameCalls.clear();
    board->_drawDebug();
    EXPECT_TRUE(hb->frameCalls.empty());  // cheats off
    cheatsMode = 1;
    platform::FrameInput hold;
    hold.keysDown = {'D'};
    hb->script.push_back(hold);
    hb->present();
    hb->frameCalls.clear();
    board->_drawDebug();
    ASSERT_EQ(hb->frameCalls.size(), 1u);
    EXPECT_EQ(hb->frameCalls[0].kind, platform::DrawCall::Rect);
    EXPECT_FLOAT_EQ(hb->frameCalls[0].x, cell(0, 1)->dim->x - 20);
    EXPECT_EQ(hb->frameCalls[0].state.r, 255);
    EXPECT_EQ(hb->frameCalls[0].state.g, 0);
    EXPECT_FLOAT_EQ(hb->frameCalls[0].state.alpha, 0.5f);
}
