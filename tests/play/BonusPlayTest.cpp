// Bonus chips fired in play with the real debris and particles: the board
// runs frame by frame until it rests, and the chips of the effect's cells are
// gone (for the bombs exactly those: the columns alternate two kinds of their
// own, so no fall makes a new run), or, for the shuffle, its pairs have
// traded places; every chip left names its cell.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BoardEffectsFixture.h"
#include "board/M3Game.h"
#include "board/M3Para.h"

using effectstest::BoardEffectsFixture;

namespace {

using Rows = std::vector<std::string>;

class BonusPlayTest : public BoardEffectsFixture {
protected:
    void SetUp() override {
        BoardEffectsFixture::SetUp();
        platform::globalRandom().setState(4660);
        const char* typ[] = {"SUCK", "BOMB", "CROSSFIRE", "ROTATE"};
        board->bonusList.forEach([&](const TChipDataPtr& k) {
            k->typ = typ[(k->id - 101) / 3];
            k->moc = (k->id - 101) % 3 + 1;
        });
        const char* more[] = {"SHUFFLE", "HORIZONTAL", "VERTICAL"};
        for (int i = 0; i < 3; ++i) {
            auto k = boardtest::chipKind(*board, 113 + i, 0, 0, more[i]);
            k->moc = 2;
            board->bonusList.addLast(k);
        }
    }
    void TearDown() override {
        // Debris pieces taken off their list by the refill keep their chip's
        // and cell's links to them: break them for every board of the test.
        for (auto& lvl : bound)
            for (auto& row : lvl->tile)
                for (auto& t : row) {
                    if (!t) continue;
                    if (t->chip) t->chip->_odpad = nullptr;
                    t->_odpad = nullptr;
                    t->_flyingTile = nullptr;
                }
        for (auto& ch : carried) ch->_odpad = nullptr;
        BoardEffectsFixture::TearDown();
    }
    // One frame of the level screen's board work.
    void step() {
        board->update();
        _updateOdpady();
        _drawParticles(nullptr);
        hb->present();
    }
    int runToRest(int limit = 1200) {
        for (int n = 1; n <= limit; ++n) {
            step();
            if (board->_nothingIsHappening() && odpady->empty() && board->listaPar.empty()) return n;
        }
        return -1;
    }
    void bindDemo(int bonusId) {
        const Rows chips = {"1 3 5 7 1", "2 4 6 8 2", "1 3 X 7 1", "2 4 6 8 2", "1 3 5 7 1"};
        Rows withBonus = chips;
        withBonus[2].replace(withBonus[2].find('X'), 1, std::to_string(bonusId));
        bind(boardtest::Grid(Rows(5, "1 1 1 1 1"), withBonus));
        bound.push_back(level);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) carried.push_back(chip(r, c));
    }
    std::vector<TLevelPtr> bound;
    std::vector<TChipPtr> carried;
    std::set<TChip*> onBoard() {
        std::set<TChip*> out;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                if (auto ch = chip(r, c)) out.insert(ch.get());
        return out;
    }
};

}  // namespace

TEST_F(BonusPlayTest, EachEffectClearsExactlyItsCellsInPlay) {
    struct Case {
        int id;
        Rows hit;  // x: the chip there is gone once the board rests
    };
    const Case cases[] = {
        {104, {". . . . .", ". x x x .", ". x x x .", ". x x x .", ". . . . ."}},  // bomb, radius 1
        {105, {". x x x .", "x x x x x", "x x x x x", "x x x x x", ". x x x ."}},  // bomb, radius 2
        {114, {". . . . .", ". . . . .", "x x x x x", ". . . . .", ". . . . ."}},  // horizontal, reach 2
        {115, {". . x . .", ". . x . .", ". . x . .", ". . x . .", ". . x . ."}},  // vertical, reach 2
        {107, {". . . . .", ". . x . .", ". x x x .", ". . x . .", ". . . . ."}},  // crossfire, reach 1
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        bindDemo(k.id);
        std::vector<TChip*> gone, kept;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) (k.hit[r][2 * c] == 'x' ? gone : kept).push_back(chip(r, c).get());
        auto bonus = chip(2, 2);
        testing::internal::CaptureStdout();
        bonus->destroy(0);  // as a swap of the bonus chip does
        ASSERT_GT(runToRest(), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(bonus->powerUpUsed, 1);
        const auto now = onBoard();
        for (TChip* ch : gone) EXPECT_EQ(now.count(ch), 0u);
        // Chips a wave sends off as debris are replaced by new ones when the
        // pieces have fallen, and those may match: only the bombs keep the rest.
        if (k.id < 107) {
            for (TChip* ch : kept) EXPECT_EQ(now.count(ch), 1u);
        }
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                if (auto ch = chip(r, c)) {
                    EXPECT_EQ(ch->tile, cell(r, c));
                }
    }
}

TEST_F(BonusPlayTest, AShuffleChipTradesPairsOfChipsAndTheBoardStaysLinked) {
    bindDemo(113);
    auto bonus = chip(2, 2);
    std::map<TChip*, TTilePtr> was;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) was[chip(r, c).get()] = cell(r, c);
    testing::internal::CaptureStdout();
    bonus->destroy(0);
    step();
    testing::internal::GetCapturedStdout();
    std::vector<std::pair<TChipPtr, TChipPtr>> pairs;
    board->listaPar.forEach([&](const std::shared_ptr<TM3Para>& p) { pairs.push_back({p->c1, p->c2}); });
    ASSERT_EQ(pairs.size(), 2u);
    // Let the pairs land before the shuffle chip's own cell empties below them.
    ASSERT_GT(runToRest(), 0);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (auto ch = chip(r, c)) {
                EXPECT_EQ(ch->tile, cell(r, c));
            }
    EXPECT_EQ(onBoard().count(bonus.get()), 0u);
    for (auto& [a, b] : pairs) {
        if (a->state == "DESTROY" || b->state == "DESTROY") continue;
        // Each flew to the cell the other had; a fall may have moved it down since.
        EXPECT_EQ(a->tile->c, was[b.get()]->c);
        EXPECT_EQ(b->tile->c, was[a.get()]->c);
    }
}
