#include "BoardEffectsFixture.h"

using effectstest::BoardEffectsFixture;

namespace {

class OdpadTest : public BoardEffectsFixture {};

TEST_F(OdpadTest, WholeBoardClearRefillsEveryRealCellFromAboveOnceTheLastPieceFalls) {
    bindSmall();
    std::vector<TChipPtr> before;
    int k = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            before.push_back(chip(r, c));
            if (cell(r, c)->kindId() == 0) continue;
            createOdpad(cell(r, c), 3 * k++)->drawTilesShadow = 0;
        }
    ASSERT_EQ(odpady->count(), 8);
    EXPECT_FALSE(board->_nothingIsHappening());  // busy while debris lives
    EXPECT_TRUE(cell(0, 0)->_flyingTile);         // the cell is drawn by its piece

    int frames = 0;
    while (!odpady->empty() && frames < 300) {
        // Until the last piece has fallen no cell gets a new chip.
        EXPECT_EQ(chip(2, 2), before[8]);
        tick();
        _updateOdpady();
        ++frames;
    }
    ASSERT_TRUE(odpady->empty());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            if (cell(r, c)->kindId() == 0) {
                EXPECT_FALSE(chip(r, c));
                continue;
            }
            ASSERT_TRUE(chip(r, c));
            EXPECT_NE(chip(r, c), before[static_cast<size_t>(r * 3 + c)]);
            EXPECT_EQ(chip(r, c)->state, "MOVE-SHOW-2");
            EXPECT_FLOAT_EQ(chip(r, c)->adY, static_cast<float>(r * 20 - 500));
            EXPECT_FALSE(cell(r, c)->_flyingTile);
        }
}

// A destroyed chip links its piece from both the cell and the chip; once the
// refill has taken the piece off the list neither link may stay, or the cell
// refuses every later fall and the chip and piece keep each other alive.
TEST_F(OdpadTest, RefillAndArrivalLeaveNoLinkToTheFinishedPiece) {
    bindSmall();
    const TChipPtr carried = chip(0, 0);
    auto piece = createOdpad(cell(0, 0), 0);
    cell(0, 0)->_odpad = piece;
    carried->_odpad = piece;
    for (int frames = 0; !odpady->empty() && frames < 600; ++frames) {
        tick();
        _updateOdpady();
    }
    ASSERT_TRUE(odpady->empty());
    EXPECT_FALSE(cell(0, 0)->_odpad);
    EXPECT_FALSE(carried->_odpad);
    EXPECT_EQ(piece.use_count(), 1);  // only this test holds it now
}

TEST_F(OdpadTest, APieceWaitingForItsStartHoldsTheRefillBack) {
    bindSmall();
    createOdpad(cell(0, 0), 0);
    auto late = createOdpad(cell(0, 1), 5000);
    for (int n = 0; n < 100; ++n) {
        tick();
        _updateOdpady();
    }
    EXPECT_EQ(odpady->count(), 2);
    EXPECT_EQ(late->y, cell(0, 1)->dim->y);  // not moved before its time
}

TEST_F(OdpadTest, RefillLeavesHolesNoReplaceAndCelllessPiecesAloneAndAppliesAPendingType) {
    bindSmall();
    auto hole = createOdpad(cell(1, 1), 0);
    auto gone = createOdpad2(cell(0, 0), 0);
    EXPECT_FALSE(chip(0, 0));  // taken off at once
    screen.changingMatchType = 3;
    int applied = 0;
    onDebrisMatchTypeApplied = [&] { ++applied; };
    for (int n = 0; n < 100 && !odpady->empty(); ++n) {
        tick();
        _updateOdpady();
    }
    EXPECT_TRUE(odpady->empty());
    EXPECT_FALSE(chip(1, 1));
    EXPECT_FALSE(chip(0, 0));
    EXPECT_EQ(board->matchType, 2);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(screen.changingMatchType, 0);
}

TEST_F(OdpadTest, OnlyBonusKindsAbove101AreLinkedToTheirPiece) {
    bindSmall();
    chip(0, 0)->cd = board->getBonusChipData(102);
    chip(0, 1)->cd = board->getBonusChipData(101);
    auto a = createOdpad(cell(0, 0), 0);
    auto b = createOdpad(cell(0, 1), 0);
    EXPECT_EQ(chip(0, 0)->_odpad, a);
    EXPECT_FALSE(chip(0, 1)->_odpad);
}

TEST_F(OdpadTest, ReplacementEntersFromTheNearerSideStartsThereAndDeliversTheKind) {
    bindSmall();
    auto kind = board->getBonusChipData(105);
    struct Case {
        float cellX;
        float startX;
    };
    for (const Case& k : {Case{512, -50}, Case{513, 1070}}) {
        SCOPED_TRACE(k.cellX);
        resetLists();
        auto target = cell(0, 0);
        target->dim->x = k.cellX;
        auto keep = target->chip;
        keep->cd = board->getChipData(1);
        auto p = createOdpadReplace(target, kind);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->x1, k.startX);
        EXPECT_EQ(p->x, k.startX);  // drawn at its start before its first update
        EXPECT_EQ(p->y, -70.0f);
        EXPECT_EQ(odpady->count(), 2);  // the old picture falls away as a second piece
        EXPECT_EQ(keep->a, 0.0f);
        int n = 0;
        while (odpady->contains(p) && n < 200) {
            tick();
            p->update();
            ++n;
        }
        EXPECT_NEAR(n, 50, 1);  // 0.02 a frame
        EXPECT_EQ(target->chip, keep);
        EXPECT_EQ(keep->cd, kind);
        EXPECT_EQ(keep->a, 1.0f);
        EXPECT_FALSE(keep->_odpad);
        EXPECT_FLOAT_EQ(p->x, k.cellX);
    }
}

TEST_F(OdpadTest, PuzzlePieceCountsAsOnTheBoardWhileItFliesAndIsCollectedOnArrival) {
    bind(boardtest::Grid({"1 1", "1 1"}, {"1 2", "3 23"}));
    board->update();
    const int onBoard = board->puzzles;
    ASSERT_EQ(onBoard, 1);
    chip(1, 1)->sendMeDown();  // through the board's link
    ASSERT_EQ(odpady->count(), 1);
    auto piece = odpady->first();
    EXPECT_EQ(piece->specChip, 1);
    const int collected = level->puzzles;
    int frames = 0;
    int particlesBefore = 0;
    while (!odpady->empty() && frames < 400) {
        tick();
        board->update();
        particlesBefore = particlesList->count();
        _updateOdpady();
        if (!odpady->empty()) {
            EXPECT_EQ(board->puzzles, 1);  // none in the cells, one in flight
            EXPECT_EQ(level->puzzles, collected);
        }
        ++frames;
    }
    EXPECT_EQ(level->puzzles, collected + 1);
    EXPECT_GE(particlesList->count() - particlesBefore, 180);
    EXPECT_FLOAT_EQ(piece->x, 962);
    EXPECT_FLOAT_EQ(piece->y, 72);
}

TEST_F(OdpadTest, NewListWhileDebrisLivesFinishesTheOldPiecesFirst) {
    bind(boardtest::Grid({"1 1", "1 1"}, {"1 2", "3 23"}));
    // A puzzle chip in flight, a replacement in flight and a cell being cleared.
    chip(1, 1)->sendMeDown();
    auto replaced = chip(0, 1);
    auto kind = board->getBonusChipData(105);
    createOdpadReplace(cell(0, 1), kind);
    chip(0, 0)->cd = board->getBonusChipData(103);
    createOdpad(cell(0, 0), 0);
    for (int n = 0; n < 3; ++n) {
        tick();
        _updateOdpady();
    }
    const int collected = level->puzzles;
    newOdpady();
    EXPECT_TRUE(odpady->empty());
    EXPECT_EQ(level->puzzles, collected + 1);  // the puzzle piece is not lost
    EXPECT_EQ(replaced->cd, kind);
    EXPECT_FALSE(replaced->_odpad);
    EXPECT_EQ(replaced->a, 1.0f);
    EXPECT_FALSE(chip(0, 0)->_odpad);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            EXPECT_FALSE(cell(r, c)->_flyingTile);
            EXPECT_FALSE(cell(r, c)->_odpad);
        }
}

TEST_F(OdpadTest, BoardLinksMakeDebrisAndCashFromTheBoard) {
    bindSmall();
    auto leaving = chip(0, 0);
    leaving->SendToOdpad(0);
    EXPECT_EQ(odpady->count(), 1);
    EXPECT_EQ(odpady->first()->chip, leaving);
    EXPECT_FALSE(chip(0, 0));
    EXPECT_FALSE(board->_nothingIsHappening());

    // A chip destroyed into debris (the lines of a cross-fire chip).
    auto crossed = chip(2, 2);
    crossed->toOdpad = 1;
    crossed->destroy(0);
    for (int n = 0; n < 60 && odpady->count() < 2; ++n) {
        tick();
        board->update();
    }
    ASSERT_EQ(odpady->count(), 2);
    EXPECT_EQ(cell(2, 2)->_odpad, odpady->last());

    // The empty piece a cross-fire leaves on its own cell: no shadow, erased at its end.
    board->CROSS_FAKE(cell(1, 1));
    ASSERT_EQ(odpady->count(), 3);
    EXPECT_EQ(cell(1, 1)->_odpad, odpady->last());
    EXPECT_EQ(odpady->last()->drawTilesShadow, 0);
    EXPECT_EQ(odpady->last()->doEraseFinaly, 1);

    // A breaking tile plate pays cash.
    cell(2, 0)->setTileData(board->getTileData(2));
    cell(2, 0)->matchHere(0);
    EXPECT_EQ(flyingCash->count(), 1);
}

}  // namespace
