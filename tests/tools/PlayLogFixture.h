// A level as the level screen would hand it over when it ends: a board with
// the full set of kinds (12 bonus kinds), a small level file with breakable
// tiles and a puzzle chip, and the figures of a won and of a lost level.
// Also resets the recorder's globals around each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/Level.h"
#include "framework/Ending.h"
#include "framework/Markers.h"
#include "framework/SystemFolders.h"
#include "platform/Headless.h"
#include "play/MainGame.h"
#include "support/TempDir.h"
#include "tools/PlayLog.h"
#include "tools/PlaylogSender.h"

namespace toolstest {

// Counts the uploads instead of posting.
class CountingSender : public TPlaylogSender {
public:
    int sendLog() override {
        ++uploads;
        return 0;
    }
    int uploads = 0;
};

class PlayLogFixture : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        boardtest::fillBoard(board);
        mainGame = &screen;
        savedBdir = bdir;
        bdir = data.str();
        playLogList.clear();
        playLogOn = 1;
        playlogSender = &sender;
        setSaveStep(SaveStep::PlayLog, nullptr);
    }
    void TearDown() override {
        playLogList.clear();
        playLogOn = 0;
        playlogSender = nullptr;
        setSaveStep(SaveStep::PlayLog, nullptr);
        bdir = savedBdir;
        mainGame = nullptr;
    }

    // Two rows: breakable tiles of kinds 2 and 3 (match values 1 and 2), a
    // puzzle chip (23) and plain chips.
    TLevelPtr playedLevel(const std::string& matchType = "SWAP") {
        const std::string text =
            "level {\n\tdata {\n\t\tdims = 2, 3\n\t\tavailableChips = \"1 2 3 4\"\n\t}\n"
            "\ttiles {\n\t\trow0 = \"1 2 3\"\n\t\trow1 = \"1 1 2\"\n\t}\n"
            "\tchips {\n\t\trow0 = \"1 23 2\"\n\t\trow1 = \"3 4 1\"\n\t}\n}\n";
        return boardtest::levelFromText(board, text, matchType);
    }

    // The figures of a won level: what play left in the level, the board, the
    // screen and the profile when the level ended.
    TPlayLogFigures wonFigures() {
        TLevelPtr l = playedLevel();
        l->log_iloscMatchy = 3;
        l->log_zmatchowaneChipsy = 10;
        l->highestMatch = 5;
        l->score = 12345;
        l->log_lastTileBrakeTime = 61;
        int fired = 1;
        board.bonusList.forEach([&](const TChipDataPtr& k) { k->ileRazy = fired++; });  // 1 .. 12
        TPlayLogFigures f = playLogFiguresOf(*l);
        f.nrLevelu = 4;
        f.nrStageu = 2;
        f.log_matches4 = 2;
        f.log_matches5 = 1;
        f.log_matches6 = 0;
        f.log_matchesMore = 0;
        f.continueLevel = 1;
        f.levelTime = 125;
        f.listaCzasow = {"7", "64"};
        const int uses[6] = {1, 0, 2, 0, 0, 3};
        for (int k = 0; k < 6; ++k) f.bonusUse[k] = uses[k];
        return f;
    }

    // A level lost before any match.
    TPlayLogFigures lostFigures() {
        TLevelPtr l = playedLevel("CHAIN");
        board.bonusList.forEach([&](const TChipDataPtr& k) { k->ileRazy = 0; });
        TPlayLogFigures f = playLogFiguresOf(*l);
        f.nrLevelu = 5;
        f.nrStageu = 2;
        f.levelTime = 300;
        f.bonusUse[0] = 1;  // uses are counted since the screen was made
        return f;
    }

    platform::HeadlessBackend* hb = nullptr;
    TM3Game board;
    TMainGame screen;
    testsupport::TempDir data{"emberwick-playlog"};
    CountingSender sender;
    std::string savedBdir;
};

}  // namespace toolstest
