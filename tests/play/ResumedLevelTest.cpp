// A level left with a coin on the board comes back, after the profile is read
// again, with the coin on its cell and nothing fallen into its place, also
// once the resumed level has run a while under a still pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestLevelFixture.h"
#include "board/Chip.h"
#include "board/ChipData.h"
#include "board/Level.h"
#include "board/Tile.h"

namespace {

using playtest::QuestLevelFixture;

class ResumedLevelTest : public QuestLevelFixture {};

int kindAt(const TLevel& lvl, int r, int c) {
    auto cell = lvl.getTile(r, c);
    return cell && cell->chip && cell->chip->cd ? cell->chip->cd->id : 0;
}

TEST_F(ResumedLevelTest, ACoinLeftOnTheBoardComesBack) {
    const TLevelData* data = catalogue.getQuestLevelData(1, 1);
    ASSERT_TRUE(data);
    TProfile& p = *players.profile;
    auto lvl = loadLevel(data->url, screen.m3Game.get(), "SWAP");
    ASSERT_TRUE(screen.m3Game->getChipData(56));
    const int r = lvl->rows / 2, c = lvl->cols / 2;
    auto cell = lvl->getTile(r, c);
    ASSERT_TRUE(cell && cell->chip);
    cell->setChip(createChip(screen.m3Game->getChipData(56)));
    std::vector<int> column;
    for (int row = 0; row < lvl->rows; ++row) column.push_back(kindAt(*lvl, row, c));
    p.questLevel = lvl;
    p.save();

    TProfilePtr back = loadProfile(myDocsFolder + "/Profiles/" + p.getMyID() + "/profile.dat");
    ASSERT_TRUE(back->questLevel);
    for (int row = 0; row < lvl->rows; ++row) EXPECT_EQ(kindAt(*back->questLevel, row, c), column[row]) << row;

    // Played on as the quest's Continue does, the pointer resting on the coin.
    screen.setLevel(back->questLevel);
    screen.setStartData();
    auto resumed = back->questLevel->getTile(r, c);
    const int first = hb->framesPresented;
    hb->onPresent = [&](platform::HeadlessBackend& b) {
        b.movePointer(resumed->dim->x, resumed->dim->y);
        if (b.framesPresented - first > 60 * 5) screen.toExit = 1;
    };
    screen.mainLoop();
    hb->onPresent = nullptr;
    for (int row = 0; row < lvl->rows; ++row) EXPECT_EQ(kindAt(*back->questLevel, row, c), column[row]) << row;
}

}  // namespace
