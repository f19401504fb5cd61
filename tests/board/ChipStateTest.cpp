// The chip's state machine: the entry step of every state, the events its
// handlers report and when, at delta 1, and the cell's answer to each event.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayFixture.h"
#include "board/Chip.h"

using namespace boardtest;

namespace {

class ChipStateTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        bind({{"1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1", "1 1 1 1 1"},
              {". . . . .", ". . . . .", ". . 2 . .", ". . . . .", ". . . . ."}});
        c = chip(2, 2);
        c->update();  // row, column and speeds from the cell and the settings
    }
    // Updates the chip until it reports an event; the frame it came on and the event.
    std::pair<int, std::string> runToEvent(int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            std::string ev = c->update();
            if (!ev.empty()) return {n, ev};
        }
        return {-1, ""};
    }
    TChipPtr c;
};

}  // namespace

TEST_F(ChipStateTest, EntryStepOfEveryState) {
    struct Case {
        const char* state;
        int r, c;
        float adY, adx, a, s;
    };
    // The chip rests at row 2, column 2 with alpha 0.5 and scale 0.75 before each entry.
    const Case cases[] = {
        {"MOVE-DOWN", 3, 2, -60, 0, 0.5f, 0.75f},       {"MOVE-UP", 1, 2, 60, 0, 0.5f, 0.75f},
        {"MOVE-LEFT", 2, 1, 0, 60, 0.5f, 0.75f},        {"MOVE-RIGHT", 2, 3, 0, -60, 0.5f, 0.75f},
        {"MOVE-LEFT-UP", 1, 1, 60, 60, 0.5f, 0.75f},    {"MOVE-RIGHT-UP", 1, 3, 60, -60, 0.5f, 0.75f},
        {"MOVE-LEFT-DOWN", 3, 1, -60, 60, 0.5f, 0.75f}, {"MOVE-RIGHT-DOWN", 3, 3, -60, -60, 0.5f, 0.75f},
        {"FALL-DOWN", 3, 2, -60, 0, 0.5f, 0.75f},       {"FALL-LEFT-DOWN", 3, 1, -60, 60, 0.5f, 0.75f},
        {"FALL-RIGHT-DOWN", 3, 3, -60, -60, 0.5f, 0.75f}, {"MOVE-SHOW", 2, 2, 0, 0, 0, 0},
        {"MOVE-SHOW-2", 2, 2, 0, 0, 0, 0},              {"LIE", 2, 2, 0, 0, 0.5f, 0.75f},
        {"move-down", 2, 2, 0, 0, 0.5f, 0.75f},  // stored upper-cased, but no entry step
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        auto ch = createChip(board->getChipData(2));
        cell(2, 2)->setChip(ch);
        ch->_update_tile_Position();
        ch->a = 0.5f;
        ch->s = 0.75f;
        ch->setState(k.state);
        EXPECT_EQ(ch->r, k.r);
        EXPECT_EQ(ch->c, k.c);
        EXPECT_FLOAT_EQ(ch->adY, k.adY);
        EXPECT_FLOAT_EQ(ch->adx, k.adx);
        EXPECT_FLOAT_EQ(ch->a, k.a);
        EXPECT_FLOAT_EQ(ch->s, k.s);
    }
    auto ch = createChip(board->getChipData(2));
    ch->setState("move-down");
    EXPECT_EQ(ch->state, "MOVE-DOWN");
    ch->p = 0.4f;
    ch->setState("LAND");
    EXPECT_FLOAT_EQ(ch->p, 0);
}

TEST_F(ChipStateTest, DestroyIsFinalAndOnlyItKeepsThePick) {
    board->pickedTile = cell(2, 2);
    c->setState("LAND");  // any state but DESTROY drops the pick
    EXPECT_EQ(board->pickedTile, nullptr);
    board->pickedTile = cell(2, 2);
    c->adx = 7;
    c->setState("DESTROY");
    EXPECT_EQ(board->pickedTile, cell(2, 2));
    EXPECT_FLOAT_EQ(c->adx, 0);
    c->setState("");
    c->setState("MOVE-LEFT");
    EXPECT_EQ(c->state, "DESTROY");
    EXPECT_EQ(c->lastState, "LAND");
}

TEST_F(ChipStateTest, EventsAndTheirFramesAtDeltaOne) {
    struct Case {
        const char* state;
        int frame;  // the frame of the first event
        const char* event;
        const char* after;  // the state after that frame
    };
    // Speeds 10 and 60-pixel cells: a swap move steps 10 / 3 x 1.3 a frame and
    // ends on the frame its offset crosses 0 (the 14th); a fall starts at speed
    // 5, gains 1 a frame and arrives on the 7th; the bounce rises for ten frames.
    const Case cases[] = {
        {"MOVE-LEFT", 14, "END_MOVE", "MOVE-LEFT"},      {"MOVE-RIGHT", 14, "END_MOVE", "MOVE-RIGHT"},
        {"MOVE-UP", 14, "END_MOVE", "MOVE-UP"},          {"MOVE-DOWN", 14, "END_MOVE", "MOVE-DOWN"},
        {"FALL-DOWN", 7, "FALL", "FALL-DOWN"},            {"FALL-LEFT-DOWN", 7, "FALL", "FALL-LEFT-DOWN"},
        {"FALL-RIGHT-DOWN", 7, "FALL", "FALL-RIGHT-DOWN"}, {"LAND", 1, "CHECK-MATCH", "LAND"},
        {"LIE", 1, "LANDED", ""},                         {"REPLACE", 1, "CHECK_MATCH", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        c = createChip(board->getChipData(2));
        cell(2, 2)->setChip(c);
        c->setState(k.state);
        auto [n, ev] = runToEvent();
        EXPECT_EQ(n, k.frame);
        EXPECT_EQ(ev, k.event);
        EXPECT_EQ(c->state, k.after);
    }
    // An ended swap move reports again on every frame while its state stays.
    c = createChip(board->getChipData(2));
    cell(2, 2)->setChip(c);
    c->setState("MOVE-LEFT");
    runToEvent();
    EXPECT_FLOAT_EQ(c->adx, 0);
    EXPECT_EQ(c->update(), "END_MOVE");
    // Diagonal moves never move and never report.
    c->setState("MOVE-LEFT-UP");
    for (int i = 0; i < 50; ++i) EXPECT_EQ(c->update(), "");
    EXPECT_FLOAT_EQ(c->adx, 60);
    EXPECT_FLOAT_EQ(c->adY, 60);
}

TEST_F(ChipStateTest, LandingBounceTenFramesUpTenDown) {
    c->setState("LAND");
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(c->update(), "CHECK-MATCH") << i;
    EXPECT_EQ(c->state, "LAND_BACK");
    EXPECT_FLOAT_EQ(c->adY, -15);  // a quarter of a cell above
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(c->update(), "") << i;
    EXPECT_EQ(c->update(), "LANDED");
    EXPECT_NEAR(c->adY, 0, 1e-4);
}

TEST_F(ChipStateTest, FallAcceleratesAcrossCellsAndFadesInARefill) {
    c->a = 0;  // a refilled chip: invisible, gains opacity with its speed
    c->setState("FALL-DOWN");
    const float wantAY[] = {6, 7, 8, 9, 10, 11, 12};
    for (float w : wantAY) {
        c->update();
        EXPECT_FLOAT_EQ(c->_ay, w);
    }
    EXPECT_EQ(c->state, "FALL-DOWN");
    EXPECT_FLOAT_EQ(c->a, 1);  // full opacity on arrival
    EXPECT_FLOAT_EQ(c->adY, 0);
    // The speed carries into the next cell and is capped at one cell a frame.
    c->setState("FALL-DOWN");
    for (int i = 0; i < 60; ++i) c->update();
    EXPECT_LE(c->_ay, 60);
    // A side fall keeps the alpha of its last frame: while not opaque the
    // alpha follows the offset still to go.
    c->a = 0.5f;
    c->_ay = 0;
    c->setState("FALL-RIGHT-DOWN");
    c->adY = -30;
    std::string ev;
    while ((ev = c->update()).empty()) {
    }
    EXPECT_LT(c->a, 0.5f);
    EXPECT_GT(c->a, 0);
    EXPECT_FLOAT_EQ(c->adx, 0);
}

TEST_F(ChipStateTest, RefillEntryStartsOneCellAbove) {
    c->setState("MOVE-SHOW");
    EXPECT_EQ(c->update(), "");
    EXPECT_EQ(c->state, "FALL-DOWN");
    EXPECT_EQ(c->r, 2);  // no entry step: the row stays
    EXPECT_FLOAT_EQ(c->adY, -60);
    EXPECT_FLOAT_EQ(c->a, 0);
    c->setState("MOVE-SHOW-2");
    c->adY = -200;
    c->update();
    EXPECT_EQ(c->state, "FALL-DOWN");
    EXPECT_LT(c->adY, -180);  // falls from where its caller put it
}

TEST_F(ChipStateTest, HopRisesThenFallsBack) {
    c->moveUpToFall();
    int up = 0;
    while (c->state == "MOVE-UP-TO-FALL-DOWN" && up < 100) {
        c->update();
        ++up;
    }
    // -7 decays by 10 / 18 a frame and turns once below 1 in size: the 11th frame.
    EXPECT_EQ(up, 11);
    EXPECT_EQ(c->state, "MOVE-DOWN-TO-FALL-DOWN");
    EXPECT_LT(c->adY, 0);
    auto [n, ev] = runToEvent();
    EXPECT_EQ(ev, "FALL");
    EXPECT_FLOAT_EQ(c->adY, 0);
}

TEST_F(ChipStateTest, HopCannotSinkForEverOnLongFrames) {
    // A decay step of 3 a frame jumps from -1 straight to +2, past the window
    // round 0; the hop must still turn to falling and end.
    for (float d : {1.0f, 4.0f}) {
        SCOPED_TRACE(d);
        delta = d;
        board->settings->ySpeed = 54;
        c = createChip(board->getChipData(2));
        cell(2, 2)->setChip(c);
        c->moveUpToFall();
        auto [n, ev] = runToEvent(100);
        EXPECT_EQ(ev, "FALL");
        EXPECT_GT(n, 0);
        EXPECT_FLOAT_EQ(c->adY, 0);
    }
}

TEST_F(ChipStateTest, FinishMoveEndsAnAnimationAtOnce) {
    c->setState("LAND");
    EXPECT_EQ(c->finishMove(), "CHECK-MATCH");
    EXPECT_EQ(c->state, "LAND_BACK");
    EXPECT_FLOAT_EQ(c->adY, -15);
    EXPECT_EQ(c->finishMove(), "LANDED");
    c->setState("MOVE-SHOW-2");
    EXPECT_EQ(c->finishMove(), "");
    EXPECT_EQ(c->state, "MOVE-SHOW-2");
    c->setState("MOVE-UP");
    EXPECT_EQ(c->finishMove(), "END_MOVE");
    EXPECT_FLOAT_EQ(c->adY, 0);
    EXPECT_EQ(c->r, 2);
    c->setState("MOVE-UP-TO-FALL-DOWN");
    EXPECT_EQ(c->finishMove(), "");
    EXPECT_EQ(c->state, "MOVE-DOWN-TO-FALL-DOWN");
    EXPECT_EQ(c->finishMove(), "FALL");
}

TEST_F(ChipStateTest, MovingQueriesByMatchType) {
    struct Case {
        const char* state;
        int matchType;
        int moving;
    };
    const Case cases[] = {{"MOVE-LEFT", 0, 1}, {"FALL-DOWN", 2, 1}, {"LAND", 0, 1}, {"LAND_BACK", 1, 1},
                          {"LAND", 2, 0},      {"LAND_BACK", 2, 0}, {"", 0, 0},     {"LIE", 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.state << " in type " << k.matchType);
        board->matchType = k.matchType;
        c = createChip(board->getChipData(2));
        cell(2, 2)->setChip(c);
        c->setState(k.state);
        EXPECT_EQ(c->isMoving(), k.moving);
        EXPECT_EQ(c->doingNothing(), 1 - k.moving);
    }
    EXPECT_EQ(createChip(board->getBonusChipData(101))->isBonus(), 1);
    auto hundred = chipKind(*board, 100);
    EXPECT_EQ(createChip(hundred)->isBonus(), 0);
}

TEST_F(ChipStateTest, ANewChipTakesThreeDraws) {
    platform::globalRandom().setState(4660);
    const int first = platform::Rand(0, 1), second = platform::Rand(0, 1), third = platform::Rand(0, 1);
    const int fourth = platform::Rand(0, 1);
    platform::globalRandom().setState(4660);
    auto a = createChip(board->getChipData(1));
    auto b = createChip(board->getChipData(1));
    EXPECT_FLOAT_EQ(a->dShakeP, first ? 1.0f : -1.0f);
    EXPECT_FLOAT_EQ(a->sasX, second ? 1.0f : -1.0f);
    EXPECT_FLOAT_EQ(a->sasY, third ? 1.0f : -1.0f);
    EXPECT_FLOAT_EQ(b->dShakeP, fourth ? 1.0f : -1.0f);
}

TEST_F(ChipStateTest, DestructionPaysOnceAndShrinksForTwentyFrames) {
    level->score = 0;
    c->destroy(0);
    EXPECT_EQ(c->state, "DESTROY");
    int frames = 0;
    std::string ev;
    while ((ev = cell(2, 2)->updateChip(), cell(2, 2)->chip) && frames < 100) ++frames;
    EXPECT_EQ(frames, 19);  // twenty steps of 0.05 pass 1: the 20th update reports DESTROYED
    EXPECT_EQ(level->score, 50);
    EXPECT_EQ(cell(2, 2)->chip, nullptr);
    // A chained cell only loses a chain level; the chip stays and rests again.
    auto ch = createChip(board->getChipData(3));
    cell(1, 1)->setChip(ch);
    cell(1, 1)->chain = 2;
    ch->destroy(0);
    EXPECT_EQ(ch->state, "DESTROY-CHAIN");
    for (int i = 0; i < 19; ++i) cell(1, 1)->updateChip();
    EXPECT_EQ(ch->state, "DESTROY-CHAIN");
    cell(1, 1)->updateChip();
    EXPECT_EQ(ch->state, "");
    EXPECT_EQ(cell(1, 1)->chain, 1);
    EXPECT_EQ(cell(1, 1)->chip, ch);
}

TEST_F(ChipStateTest, AChipWithoutKindDestroysItselfSafely) {
    auto ch = createChip(nullptr);
    cell(0, 0)->setChip(ch);
    for (int i = 0; i < 40 && cell(0, 0)->chip; ++i) {
        cell(0, 0)->updateChip();
        board->draw();
    }
    EXPECT_EQ(cell(0, 0)->chip, nullptr);
}

TEST_F(ChipStateTest, CellTurnsEventsIntoRules) {
    // A fall that ends asks the board whether the chip falls on.
    c->setState("FALL-DOWN");
    std::string out;
    for (int i = 0; i < 10 && out.empty(); ++i) out = cell(2, 2)->updateChip();
    EXPECT_EQ(out, "CHECK-IF-CAN-FALL");
    EXPECT_EQ(c->state, "");
    // An ended move outside a swap rests; a bonus chip fires instead.
    c->setState("MOVE-DOWN");
    c->finishMove();
    cell(2, 2)->updateChip();
    EXPECT_EQ(c->state, "");
    auto bonus = createChip(board->getBonusChipData(104));
    cell(0, 4)->setChip(bonus);
    bonus->setState("MOVE-UP");
    bonus->finishMove();
    cell(0, 4)->updateChip();
    EXPECT_EQ(bonus->state, "DESTROY");
    // The bounce's CHECK-MATCH is ignored; LANDED rests the chip.
    c->setState("LAND_BACK");
    c->p = 0.95f;
    EXPECT_EQ(cell(2, 2)->updateChip(), "");
    EXPECT_EQ(c->state, "");
}

TEST_F(ChipStateTest, ZeroSizeOrSpeedFromTheSettingsIsReportedAndDividesNothing) {
    ScratchDir dir;
    const std::string path = (dir.path / "settings.dat").string();
    writeWhole(path, "settings {\n\tsize = 0, 0\n\txSpeed = 0\n}\n");
    testing::internal::CaptureStdout();
    board->loadSettings(path);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("bad board settings"), std::string::npos) << out;
    EXPECT_FLOAT_EQ(board->settings->sizeY, 0);  // kept as read
    // A fall and a slide that read the cell height keep a finite alpha.
    for (const char* s : {"FALL-DOWN", "FALL-LEFT-DOWN"}) {
        c = createChip(board->getChipData(2));
        cell(2, 2)->setChip(c);
        c->a = 0.5f;
        c->setState(s);
        c->adY = -10;
        for (int i = 0; i < 5; ++i) c->update();
        EXPECT_TRUE(std::isfinite(c->a)) << s;
        EXPECT_TRUE(std::isfinite(c->adY)) << s;
    }
    // A good file says nothing.
    writeWhole(path, "settings {\n\tsize = 56, 56\n\txSpeed = 14\n\tySpeed = 14\n}\n");
    testing::internal::CaptureStdout();
    board->loadSettings(path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
