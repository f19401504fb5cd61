// Level files: what the writer writes, how the reader maps and bounds what it
// reads, and that a level comes back as it was saved.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "PlayFixture.h"
#include "board/BackGround.h"
#include "board/Level.h"
#include "board/LevelFile.h"
#include "framework/SystemFolders.h"
#include "framework/gui/Dim.h"
#include "platform/Headless.h"
#include "support/DamagedData.h"

using namespace boardtest;

namespace {

// Each test starts from a headless backend, a filled board and a screen linked to the board. The
// background list and board links live outside the fixture, so they are reset in both SetUp and
// TearDown. That keeps a background record or link set by one test out of the next.
class LevelFileTest : public testing::Test {
protected:
    void SetUp() override {
        // Kept so tests can read the notices the backend collected, such as the missing-background
        // report.
        hb = &platform::useHeadlessBackend();
        fillBoard(board);
        backGroundsList.clear();
        boardLinks = TBoardLinks();
        // Linking the screen is what lets a Profile group in a level file set screen.levelTime,
        // which the round-trip and missing-rows tests read back.
        linkScreen(screen);
    }
    void TearDown() override {
        boardLinks = TBoardLinks();
        backGroundsList.clear();
    }
    platform::HeadlessBackend* hb = nullptr;
    TM3Game board;
    BoardScreen screen;
};

// Wraps data entries and other groups into one level text; each data entry must bring its own two
// tabs and newline, e.g. level("\t\tdims = 1, 1\n", "") gives "level {\n\tdata {\n\t\tdims = 1,
// 1\n\t}\n}\n".
std::string level(const std::string& data, const std::string& rows) {
    return "level {\n\tdata {\n" + data + "\t}\n" + rows + "}\n";
}

// Builds the tiles, chips, chain and chest groups with one "rowN" entry per string. An empty
// vector leaves its group out of the text entirely, which is how a test hands the reader a file
// with no chest rows.
std::string grid(const std::vector<std::string>& tiles, const std::vector<std::string>& chips,
                 const std::vector<std::string>& chains = {}, const std::vector<std::string>& chests = {}) {
    auto group = [](const char* name, const std::vector<std::string>& rows) {
        if (rows.empty()) return std::string();
        std::string g = std::string("\t") + name + " {\n";
        for (size_t r = 0; r < rows.size(); ++r) g += "\t\trow" + std::to_string(r) + " = \"" + rows[r] + "\"\n";
        return g + "\t}\n";
    };
    return group("tiles", tiles) + group("chips", chips) + group("chain", chains) + group("chest", chests);
}

// Gives the chip kind id at a cell, or 0 when the cell is outside the grid, holds no chip, or its
// chip has no kind data, so 0 stands for all three.
int chipAt(const TLevel& l, int r, int c) {
    auto t = l.getTile(r, c);
    return (t && t->chip && t->chip->cd) ? t->chip->cd->id : 0;
}

// The caller passes one leading tab, so "\tdims = 2, 3" matches a data entry indented by two tabs.
// Requiring the newline keeps "cc1 = 0, 1" from matching a longer line such as "cc1 = 0, 10".
bool hasLine(const std::string& text, const std::string& line) {
    return text.find("\t" + line + "\n") != std::string::npos;
}

}  // namespace

TEST_F(LevelFileTest, WriterProducesTheLevelInTheWritersOrder) {
    // 2 x 3: a kind-2 chip at [0, 0], a hole at [1, 2], a creator at [0, 1].
    auto l = levelFromText(board, level("\t\tdims = 2, 3\n\t\tavailableChips = \"2 1\"\n\t\tavailableBonus = \"104\"\n",
                                        grid({"1 1 1", "1 1 0"}, {"2 0 0", "0 0 0"}) +
                                            "\tchipCreators {\n\t\ti = 1\n\t\tcc1 = 0, 1\n\t}\n"));
    // Set after reading, so the written text shows the level's current fields rather than what the
    // file held.
    l->matchType = "CHAIN";
    l->saPuzzle = 1;
    std::string text = writtenText(*l);

    EXPECT_TRUE(hasLine(text, "\tdims = 2, 3")) << text;
    EXPECT_TRUE(hasLine(text, "\tmatchType = \"CHAIN\""));
    EXPECT_TRUE(hasLine(text, "\tsaPuzzle = \"1\""));  // kept though no puzzle chip is left
    EXPECT_TRUE(hasLine(text, "\tavailableChips = \"2 1\""));
    EXPECT_TRUE(hasLine(text, "\tavailableBonus = \"104\""));
    EXPECT_TRUE(hasLine(text, "\trow0 = \"2 0 0\""));
    EXPECT_TRUE(hasLine(text, "\trow1 = \"1 1 0\""));
    EXPECT_TRUE(hasLine(text, "\ti = 1"));
    EXPECT_TRUE(hasLine(text, "\tcc1 = 0, 1"));
    // Groups in the writer's order, entries of data in the order first written.
    std::vector<std::string> order = {"data {", "dims", "backGround", "time", "score", "collect", "tilesCount",
                                      "coinsCollected", "matchType", "saPuzzle", "puzzles", "cash", "stars",
                                      "nextChangeTime", "powerUp0", "powerUp5", "availableChips",
                                      "availableBonus", "zasoby {", "res0", "res3", "tiles {", "chips {",
                                      "chain {", "chest {", "chipCreators {", "frame {", "row3"};
    // Each word is searched from where the previous one was found, so the text must hold them in
    // this order; a word that is missing or placed earlier fails the assert, which names it.
    size_t at = 0;
    for (const auto& word : order) {
        size_t next = text.find(word, at);
        ASSERT_NE(next, std::string::npos) << word << " missing after position " << at;
        at = next;
    }
    // The writer does not write highestMatch, which is why a saved level reads it back as 0 in the
    // round-trip test.
    EXPECT_EQ(text.find("highestMatch"), std::string::npos);
    // Border rows 0 to rows + 1, each with cols + 2 text forms.
    size_t row3 = text.find("row3 = ");
    std::string line = text.substr(row3, text.find('\n', row3) - row3);
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 4) << line;
}

TEST_F(LevelFileTest, CreatorsAreRewrittenInRowMajorOrder) {
    auto l = levelFromText(board, level("\t\tdims = 2, 2\n", grid({"1 1", "1 1"}, {"1 2", "3 4"}) +
                                                              "\tchipCreators {\n\t\ti = 3\n\t\tcc1 = 1, 1\n"
                                                              "\t\tcc2 = 0, 1\n\t\tcc3 = 1, 0\n\t}\n"));
    // cc1 is read first, at 1, 1, so the first creator's x is 1 whichever coordinate x holds.
    ASSERT_EQ(l->chipCreators.count(), 3);
    EXPECT_FLOAT_EQ(l->chipCreators.first()->x, 1);  // file order while read
    std::string text = writtenText(*l);
    // The writer sorts by row then column and renumbers: cc1 = 0, 1, cc2 = 1, 0, cc3 = 1, 1,
    // whatever the file order was.
    EXPECT_LT(text.find("cc1 = 0, 1"), text.find("cc2 = 1, 0"));
    EXPECT_NE(text.find("cc3 = 1, 1"), std::string::npos);
}

TEST_F(LevelFileTest, BonusIdsBelowOneHundredReadAsTheKindPlusOneHundred) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    // A listed id below 100 is raised by 100 before lookup, so "4" becomes 104. Ids that name no
    // bonus kind on this board are dropped, such as 100, 113 and the 0 raised to 100. The rest
    // keep their listed order.
    const Case cases[] = {
        {"1 103", {101, 103}},
        {"4 7 10", {104, 107, 110}},
        {"100 101", {101}},  // 100 is not raised and names no bonus kind
        {"12 113 0", {112}},
        {"", {}},
    };
    for (const Case& c : cases) {
        auto l = levelFromText(board, level(std::string("\t\tavailableBonus = \"") + c.text + "\"\n", ""));
        std::vector<int> got;
        for (auto& k : l->availableBonus.toVector()) got.push_back(k->id);
        EXPECT_EQ(got, c.ids) << c.text;
    }
    // Available ordinary kinds: unknown ids are skipped, the text is kept verbatim.
    auto l = levelFromText(board, level("\t\tavailableChips = \"3 99 1\"\n", ""));
    ASSERT_EQ(l->availableChips.count(), 2);
    EXPECT_EQ(l->availableChips.at(2)->id, 1);
    EXPECT_EQ(l->log_availableChips, "3 99 1");
}

TEST_F(LevelFileTest, GroupModeMapsChipsOutsideTheFirstFiveKinds) {
    const std::string text = level("\t\tdims = 1, 6\n\t\tavailableChips = \"1 2 3 4 5 6 7 8\"\n",
                                   grid({"1 1 1 1 1 1"}, {"7 3 0 105 23 56"}));
    struct Case {
        const char* matchType;
        std::vector<int> chips;
        int puzzles;
    };
    // In GROUP mode 7, 23 and 56 all come back as kind 1, while kind 3, the empty 0 and bonus 105
    // stay. Since no 23 is left on the board, the puzzle count read is 0 instead of 1. The other
    // modes, and a lower-case "group", keep every chip as written.
    const Case cases[] = {
        {"GROUP", {1, 3, 0, 105, 1, 1}, 0},
        {"SWAP", {7, 3, 0, 105, 23, 56}, 1},
        {"CHAIN", {7, 3, 0, 105, 23, 56}, 1},
        {"group", {7, 3, 0, 105, 23, 56}, 1},  // the match type text is compared exactly
    };
    for (const Case& c : cases) {
        // The third argument is the match type the caller plays, and the level's matchType is set
        // from it rather than from the file.
        auto l = levelFromText(board, text, c.matchType);
        std::vector<int> got;
        for (int col = 0; col < 6; ++col) got.push_back(chipAt(*l, 0, col));
        EXPECT_EQ(got, c.chips) << c.matchType;
        EXPECT_EQ(l->log_iloscPuzzli, c.puzzles) << c.matchType;
        EXPECT_EQ(l->matchType, c.matchType);
    }
    // With no available kinds a mapped cell gets no chip.
    auto none = levelFromText(board, level("\t\tdims = 1, 2\n", grid({"1 1"}, {"3 104"})), "GROUP");
    EXPECT_EQ(chipAt(*none, 0, 0), 0);
    EXPECT_EQ(chipAt(*none, 0, 1), 104);
}

TEST_F(LevelFileTest, ReaderBoundsWhatItTakesFromTheFile) {
    // What a hand-edited file in the user's folder may hold, and what the level gets.
    auto l = levelFromText(board, level("\t\tdims = 3, 4\n\t\tstars = 9\n\t\tnextChangeTime = 500\n"
                                        "\t\tpowerUp0 = -4\n\t\tpowerUp1 = 7\n\t\tsaPuzzle = \"5\"\n",
                                        grid({"1 1 9 1", "1 -3", "1 1 1 1 1 1"}, {"1 2 3 4", "5", "999 0 x 6"},
                                             {"5 -1 2 1"}, {"3 2 -7"}) +
                                            "\tchipCreators {\n\t\ti = 5\n\t\tcc1 = 0, 0\n\t\tcc2 = -1, 2\n"
                                            "\t\tcc3 = 3, 0\n\t\tcc4 = 0, 4\n\t\tcc5 = 2, 3\n\t}\n"));
    ASSERT_EQ(l->rows, 3);
    ASSERT_EQ(l->cols, 4);
    struct Cell {
        int r, c, kind, chip, chain, chest;
    };
    // Each row gives the tile kind, chip id, chain and chest expected at a cell. Chains and chests
    // above 2 read as 2 and negatives as 0 (chain 5 and chest 3 become 2; chain -1 and chest -7
    // become 0). Tiles 9 and -3 become holes, yet a hole still takes the chip and chain given for
    // it, as [0, 2] shows. Entries past the fourth column, as in "1 1 1 1 1 1", are ignored.
    const Cell cells[] = {
        {0, 0, 1, 1, 2, 2}, {0, 1, 1, 2, 0, 2}, {0, 2, 0, 3, 2, 0},  // tile 9 names no kind: a hole
        {0, 3, 1, 4, 1, 0}, {1, 0, 1, 5, 0, 0}, {1, 1, 0, 0, 0, 0},   // short rows: holes, no chip
        {1, 3, 0, 0, 0, 0}, {2, 0, 1, 0, 0, 0}, {2, 2, 1, 0, 0, 0},   // unknown chip 999, "x"
        {2, 3, 1, 6, 0, 0},
    };
    for (const Cell& e : cells) {
        SCOPED_TRACE(testing::Message() << "[" << e.r << ", " << e.c << "]");
        auto t = l->getTile(e.r, e.c);
        ASSERT_TRUE(t && t->td);
        EXPECT_EQ(t->td->id, e.kind);
        EXPECT_EQ(chipAt(*l, e.r, e.c), e.chip);
        EXPECT_EQ(t->chain, e.chain);
        EXPECT_EQ(t->chest, e.chest);
        EXPECT_EQ(t->r, e.r);
        EXPECT_EQ(t->c, e.c);
    }
    // Creators outside the grid are dropped.
    ASSERT_EQ(l->chipCreators.count(), 2);
    EXPECT_EQ(l->getTile(0, 0)->creator, 1);
    EXPECT_EQ(l->getTile(2, 3)->creator, 1);
    // Data entries are bounded too: stars 9 reads as 3, nextChangeTime 500 as 60, powerUp0 -4 as 0
    // and saPuzzle "5" as 1, while powerUp1 7 is kept.
    EXPECT_EQ(l->stars, 3);
    EXPECT_EQ(l->nextChangeTime, 60);
    EXPECT_EQ(l->powerUp[0], 0);
    EXPECT_EQ(l->powerUp[1], 7);
    EXPECT_EQ(l->saPuzzle, 1);

    struct Dims {
        const char* dims;
        int rows, cols;
    };
    // A negative side reads as 0, an oversized or 1e30 one as kMaxLevelSide, and a missing second
    // value as 0. In each case the grid has rows rows and the border two more, even with no
    // columns.
    const Dims sizes[] = {{"-2, 5", 0, 5}, {"100000, 3", kMaxLevelSide, 3}, {"1e30, -1e30", kMaxLevelSide, 0},
                          {"4", 4, 0}};
    for (const Dims& d : sizes) {
        auto s = levelFromText(board, level(std::string("\t\tdims = ") + d.dims + "\n", ""));
        EXPECT_EQ(s->rows, d.rows) << d.dims;
        EXPECT_EQ(s->cols, d.cols) << d.dims;
        EXPECT_EQ(s->tile.size(), static_cast<size_t>(d.rows));
        EXPECT_EQ(s->ramka.size(), static_cast<size_t>(d.rows + 2));
    }
}

TEST_F(LevelFileTest, MissingFileReadsAsAnEmptyLevel) {
    // The reader prints the path of a file it cannot open; stdout is captured to check that and to
    // keep it out of the test log.
    testing::internal::CaptureStdout();
    auto l = loadLevel("/nonexistent/questlevel.lvl", &board, "SWAP");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("/nonexistent/questlevel.lvl"), std::string::npos);
    EXPECT_EQ(l->rows, 0);
    EXPECT_EQ(l->cols, 0);
    EXPECT_EQ(l->availableChips.count(), 0);
    EXPECT_EQ(l->backGround, nullptr);
    // A 0 x 0 level still has its two border rows, and allTilesAre(1) holds on a grid with no
    // cells. The failure goes to stdout, not to the backend's notices.
    EXPECT_EQ(l->ramka.size(), 2u);
    EXPECT_EQ(l->allTilesAre(1), 1);
    EXPECT_TRUE(hb->notices.empty());
}

TEST_F(LevelFileTest, BackgroundWithoutRecordSavesAsZeroAndLoadsNothing) {
    // The background list was cleared in SetUp, so id 5 matches no record and the level gets no
    // background.
    auto l = levelFromText(board, level("\t\tdims = 1, 1\n\t\tbackGround = 5\n", grid({"1"}, {"1"})));
    EXPECT_EQ(l->backGround, nullptr);
    l->loadBackGround();  // the board's draw retries: nothing to load, nothing to report
    EXPECT_TRUE(hb->notices.empty());
    // With no record the writer saves 0, so the unmatched id 5 does not survive a save.
    EXPECT_TRUE(hasLine(writtenText(*l), "\tbackGround = 0"));
}

TEST_F(LevelFileTest, MissingBackgroundPictureIsReportedOnce) {
    auto rec = std::make_shared<TBackGround>();
    rec->id = 4;
    rec->url = "/nonexistent/back_4.jpg";
    backGroundsList.addLast(rec);
    auto l = levelFromText(board, level("\t\tdims = 1, 1\n\t\tbackGround = 4\n", grid({"1"}, {"1"})));
    EXPECT_EQ(l->backGround, rec);
    // Five calls report the missing picture only once; the setBackGround call below shows that
    // choosing the background starts the reporting over.
    for (int frame = 0; frame < 5; ++frame) l->loadBackGround();
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_NE(hb->notices[0].find("no background image: /nonexistent/back_4.jpg FILETYPE : 0"), std::string::npos)
        << hb->notices[0];
    EXPECT_TRUE(hasLine(writtenText(*l), "\tbackGround = 4"));
    l->setBackGround(4);  // choosing the background again tries (and reports) again
    EXPECT_EQ(hb->notices.size(), 2u);
}

TEST_F(LevelFileTest, SavedLevelComesBackAsItWas) {
    ScratchDir dir;
    const std::string text =
        level("\t\tdims = 3, 3\n\t\ttime = 120, 300\n\t\tscore = 1500\n\t\tcollect = 2\n\t\ttilesCount = 7\n"
              "\t\tcoinsCollected = 3\n\t\tmatchType = \"GROUP\"\n\t\tsaPuzzle = \"1\"\n\t\tpuzzles = \"2\"\n"
              "\t\tcash = 11\n\t\tstars = 2\n\t\tnextChangeTime = 12\n\t\tpowerUp2 = 5\n\t\thighestMatch = 6\n"
              "\t\tavailableChips = \"1 2 3 4 5 6 23\"\n\t\tavailableBonus = \"101 104\"\n",
              grid({"1 2 3", "1 0 1", "2 2 1"}, {"1 23 103", "4 0 5", "6 1 2"}, {"0 1 0", "0 0 2", "0 0 0"},
                   {"0 0 1", "2 0 0", "0 0 0"}) +
                  "\tchipCreators {\n\t\ti = 3\n\t\tcc1 = 0, 0\n\t\tcc2 = 0, 1\n\t\tcc3 = 0, 2\n\t}\n") +
        "Profile {\n\tlevelTime = 40\n}\n";
    // Loaded as SWAP, so the file's GROUP match type does not remap the 23 chip. The Profile group
    // sets screen.levelTime to 40.
    auto first = levelFromText(board, text, "SWAP");
    EXPECT_EQ(screen.levelTime, 40);
    EXPECT_EQ(first->highestMatch, 6);
    first->save(dir.str() + "questlevel.lvl");
    // Holds the bytes of the first save, which later saves are compared against.
    std::string saved = readWhole(dir.str() + "questlevel.lvl");

    // The caller's match type wins over the file's.
    EXPECT_EQ(loadLevel(dir.str() + "questlevel.lvl", &board, "CHAIN")->matchType, "CHAIN");
    first->puzzles = 2;  // puzzles collected so far are not read back
    auto back = loadLevel(dir.str() + "questlevel.lvl", &board, "SWAP");
    // The saved file has no Profile group, so levelTime goes back to 0; highestMatch was not
    // written, so it reads as 0.
    EXPECT_EQ(screen.levelTime, 0);
    EXPECT_EQ(back->highestMatch, 0);
    EXPECT_EQ(back->puzzles, 0);
    struct Num {
        const char* name;
        int a, b;
    };
    // The file has no tilesToBrake entry, so the 5 it must equal comes from the grid that was
    // read. log_iloscPuzzli is 1, for the one 23 chip at [0, 1].
    const Num nums[] = {{"rows", back->rows, 3},         {"cols", back->cols, 3},
                        {"czas", back->czas, 120},        {"maxCzas", back->maxCzas, 300},
                        {"score", back->score, 1500},     {"collect", back->collect, 2},
                        {"tilesCount", back->tilesCount, 7}, {"coins", back->coinsCollected, 3},
                        {"cash", back->cashCollected, 11}, {"stars", back->stars, 2},
                        {"nextChange", back->nextChangeTime, 12}, {"powerUp2", back->powerUp[2], 5},
                        {"saPuzzle", back->saPuzzle, 1},  {"creators", back->chipCreators.count(), 3},
                        {"kinds", back->availableChips.count(), 7}, {"bonus", back->availableBonus.count(), 2},
                        {"tilesToBrake", back->log_tilesToBrake, 1 + 2 + 1 + 1}, {"puzzlesOnBoard", back->log_iloscPuzzli, 1}};
    for (const Num& n : nums) EXPECT_EQ(n.a, n.b) << n.name;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            auto a = first->getTile(r, c), b = back->getTile(r, c);
            // td is compared as a pointer: both levels take their kind data from the same board.
            EXPECT_EQ(a->td, b->td);
            EXPECT_EQ(chipAt(*first, r, c), chipAt(*back, r, c));
            EXPECT_EQ(a->chain, b->chain);
            EXPECT_EQ(a->chest, b->chest);
            EXPECT_EQ(a->creator, b->creator);
        }
    back->save(dir.str() + "again.lvl");
    // Saving the reloaded level gives the first save byte for byte, and saveLeveL, which returns 0
    // here, writes the same text.
    EXPECT_EQ(readWhole(dir.str() + "again.lvl"), saved);
    EXPECT_EQ(saveLeveL(back, dir.str() + "editor.lvl"), 0);
    EXPECT_EQ(readWhole(dir.str() + "editor.lvl"), saved);
}

TEST_F(LevelFileTest, MissingChestRowsAndLevelTimeReadAsZero) {
    // Set to a nonzero value first, so the 0 below shows the read itself cleared it.
    screen.levelTime = 99;
    // Chains are given but no chests, so the chest group is absent from the text.
    auto l = levelFromText(board, level("\t\tdims = 2, 2\n", grid({"1 1", "1 1"}, {"1 2", "3 4"}, {"1 0", "0 1"})));
    EXPECT_EQ(screen.levelTime, 0);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(l->getTile(r, c)->chest, 0);
    EXPECT_EQ(l->getTile(1, 1)->chain, 1);
}

TEST_F(LevelFileTest, PuzzleCounterReadsOnlySizeAndPuzzleChips) {
    ScratchDir dir;
    writeWhole(dir.str() + "p.lvl", level("\t\tdims = 2, 3\n", grid({"1 1 1", "1 1 1"}, {"23 1 2", "3 23 2 23"})));
    // Only the size and the puzzle chips are read: one 23 in row 0 and one inside the grid in row
    // 1 give 2. No cells are built and no board is tied to the level.
    auto l = loadLevelSimple(dir.str() + "p.lvl");
    EXPECT_EQ(l->pomPuzzleCount, 2);  // the fourth value lies past the last column
    EXPECT_EQ(l->rows, 2);
    EXPECT_TRUE(l->tile.empty());
    EXPECT_EQ(l->m3Game, nullptr);
}

// The score, the coins and the clock a level carries in are drawn in the level
// screen's panels: a file cannot make them longer than the panels hold, nor
// negative.
TEST_F(LevelFileTest, SumsStayWithinWhatThePanelsShow) {
    struct Case {
        const char* data;
        int score, coins, cash, time;
    };
    // In the third case the 9000 coins are kept and cash is cut to what is left under
    // kMaxLevelCoins, so coins plus cash equal the cap. In the last case every negative, including
    // -1e30, reads as 0, and both time values take the same bound.
    const Case cases[] = {
        {"\t\tscore = 1500\n\t\tcoinsCollected = 3\n\t\tcash = 11\n\t\ttime = 240, 240\n", 1500, 3, 11, 240},
        {"\t\tscore = 99999999999\n\t\tcoinsCollected = 2000000000\n\t\tcash = 0\n\t\ttime = 2e9, 2e9\n",
         kMaxLevelScore, kMaxLevelCoins, 0, kMaxLevelClock},
        {"\t\tscore = 1e30\n\t\tcoinsCollected = 9000\n\t\tcash = 9000\n\t\ttime = 6000, 6000\n", kMaxLevelScore,
         9000, kMaxLevelCoins - 9000, kMaxLevelClock},
        {"\t\tscore = -5\n\t\tcoinsCollected = -1e30\n\t\tcash = -2\n\t\ttime = -1, -1\n", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        auto l = levelFromText(board, level(std::string("\t\tdims = 2, 2\n") + c.data, grid({"1 1", "1 1"}, {"1 2", "3 4"})));
        EXPECT_EQ(l->score, c.score);
        EXPECT_EQ(l->coinsCollected, c.coins);
        EXPECT_EQ(l->cashCollected, c.cash);
        // Whatever the file held, the score must fit 6 digits and coins plus cash 4 digits.
        EXPECT_LE(std::to_string(l->score).size(), 6u);
        EXPECT_LE(std::to_string(l->coinsCollected + l->cashCollected).size(), 4u);
        EXPECT_EQ(l->czas, c.time);
        EXPECT_EQ(l->maxCzas, c.time);
    }
}

// A level file that is missing, random bytes, or a grid of holes gives no
// board to play on; a grid with one cell does.
TEST_F(LevelFileTest, OnlyAGridWithACellIsPlayable) {
    ScratchDir dir;
    // Fills random.lvl with random bytes; missing.lvl is never written.
    testsupport::damage(dir.path, "random.lvl", testsupport::Damage::RandomBytes);
    writeWhole(dir.str() + "holes.lvl", level("\t\tdims = 2, 2\n", grid({"0 0", "0 0"}, {"0 0", "0 0"})));
    writeWhole(dir.str() + "one.lvl", level("\t\tdims = 2, 2\n", grid({"0 0", "0 1"}, {"0 0", "0 1"})));
    struct Case {
        const char* file;
        bool playable;
    };
    const Case cases[] = {{"missing.lvl", false}, {"random.lvl", false}, {"holes.lvl", false}, {"one.lvl", true}};
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        auto l = loadLevel(dir.str() + c.file, &board, "SWAP");
        // Output discarded: only the playable check matters, and failed loads print their path.
        testing::internal::GetCapturedStdout();
        // holes.lvl reads fine but every cell is a hole; one.lvl differs only by its one plain
        // cell with a chip at [1, 1].
        EXPECT_EQ(levelIsPlayable(l.get()), c.playable) << c.file;
    }
    EXPECT_FALSE(levelIsPlayable(nullptr));
}
