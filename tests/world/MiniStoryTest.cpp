// The mini-dialogs: reading the dialog file, starting a pending dialog once,
// the automatic start, clicks through the talks, the end (which may move the
// park on), and the portraits of unknown stages or heroes.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/DeltaTime.h"
#include "framework/Mouse.h"
#include "framework/data/RCMFile.h"
#include "framework/data/TxtFile.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "support/TestPng.h"
#include "world/MiniStory.h"
#include "world/Park.h"
#include "world/ParkWorld.h"

namespace {

class MiniStoryTest : public ParkWorldTest {
protected:
    void SetUp() override {
        ParkWorldTest::SetUp();
        hb->clockMs = 1000;
        p().hero = 1;
        p().nrStageu = 1;
    }
    // A pending dialog of n talks.
    TDialogPtr pendingDialog(int id, int talks, int spec = 2) {
        auto d = std::make_shared<TDialog>();
        d->id = id;
        d->spec = spec;
        for (int k = 0; k < talks; k++) {
            auto t = std::make_shared<TTalk>();
            t->txt = "talk " + std::to_string(k + 1);
            t->width = 200;
            t->player = k % 3;
            d->talks.addLast(t);
        }
        mini.dialogs.addLast(d);
        p().miniStorys.push_back(d);
        return d;
    }
    // One park frame of the dialog: update, then draw.
    void frame(bool click = false) {
        hb->clockMs += 17;
        m.leftPressed = click ? 1 : 0;
        mini.update(&screen);
        mini.draw(&screen);
    }

};

TEST_F(MiniStoryTest, DialogFileGivesRecordsTalksAndTheirPictures) {
    testsupport::TempDir dir;
    dir.write("gfx/comic/image0.png", testpng::rgbaPng(30, 20, [](int, int) { return 0xffffffffu; }));
    dir.write("txt/en/dialogs.txt", "First line\nSecond line\n");
    const std::string dat =
        "dialogs {\n\ti = 4\n"
        "\tdialog1 {\n\t\tid = 5\n\t\tlevel = 2\n\t\tstage = 1\n\t\tboth = 1\n\t\tspec = 0\n\t\tscreen = \"PARK\"\n"
        "\t\ti = 2\n\t\ttext1 = 1, 2, 300, 4, -6, 2, 0, 11, 12\n\t\ttext2 = 2, 9, 250, 0, 0, 7, 1, -3, 8\n\t}\n"
        "\tdialog2 {\n\t\tid = 5\n\t\tspec = 1\n\t\tscreen = \"park\"\n\t\ti = 1\n"
        "\t\ttext1 = 0, 1, 200, 0, 0, -1, 3, 0, 0\n\t}\n"
        "\tdialog3 {\n\t\tid = 8\n\t\tscreen = \"MAIN-GAME\"\n\t}\n"
        "\tdialog4 {\n\t\tid = 9\n\t\tspec = 1\n\t}\n}\n";
    dir.write("data/dialogs.dat", dat);
    auto file = loadRCMFile(dir.file("data/dialogs.dat"));
    auto table = loadTxtFile2(dir.file("txt/en/dialogs.txt"));
    mini.readDialogs(*file, table.get(), dir.str());
    ASSERT_EQ(mini.dialogs.count(), 4);

    auto d = mini.getDialogByID(5);
    ASSERT_EQ(d, mini.dialogs.at(1));  // the earlier of two with one id
    EXPECT_EQ(d->level, 2);
    EXPECT_EQ(d->stage, 1);
    EXPECT_EQ(d->both, 1);
    EXPECT_EQ(d->screen, &screen);
    ASSERT_EQ(d->talks.count(), 2);
    auto t1 = d->talks.at(1), t2 = d->talks.at(2);
    EXPECT_EQ(t1->player, 1);
    EXPECT_EQ(t1->txt, "Second line");
    EXPECT_EQ(t1->width, 300);
    EXPECT_EQ(t1->adX, 4);
    EXPECT_EQ(t1->adY, -6);
    EXPECT_EQ(t1->fontN, 2);
    EXPECT_EQ(t1->img, nullptr);  // no picture: its offsets are not read
    EXPECT_EQ(t1->imgAdX, 0);
    EXPECT_GT(t1->h, 0);
    EXPECT_EQ(t2->txt, "(BEYOND TEXT ARRAY LENGTH!)");
    EXPECT_EQ(t2->fontN, 0);  // font 7 does not exist
    ASSERT_TRUE(t2->img);
    EXPECT_FLOAT_EQ(t2->img->handleX, 15);
    EXPECT_EQ(t2->imgAdX, -3);
    EXPECT_EQ(t2->imgAdY, 8);

    auto lower = mini.dialogs.at(2);
    EXPECT_EQ(lower->screen, nullptr);  // "park" in lower case names no screen
    EXPECT_EQ(lower->talks.at(1)->fontN, 0);
    EXPECT_EQ(lower->talks.at(1)->img, nullptr);
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_NE(hb->notices[0].find("MiniDialog error: No image: gfx/comic/image2.png! - FT: 0"), std::string::npos);
    EXPECT_EQ(mini.getDialogByID(8)->screen, nullptr);  // the level screen is not made here
    EXPECT_EQ(mini.getDialogByID(9)->talks.count(), 0);
    EXPECT_EQ(mini.getDialogBySpec(1), lower);
    EXPECT_EQ(mini.getDialogByID(77), nullptr);

    // A second reading replaces the records.
    mini.readDialogs(*file, table.get(), dir.str());
    EXPECT_NE(mini.getDialogByID(5), d);
}

TEST_F(MiniStoryTest, ADialogStartsOnceAndAnotherReplacesIt) {
    auto first = pendingDialog(2, 3);
    auto second = pendingDialog(3, 2);
    mini.StartDialog(nullptr);
    EXPECT_EQ(mini.isActive(), 0);
    mini.StartDialog(first);
    EXPECT_EQ(mini.actDialog, first);
    mini.StartDialog(second);
    EXPECT_EQ(mini.actDialog, second);
    mini.StartDialog(first);  // used up: the running one stays
    EXPECT_EQ(mini.actDialog, second);
    EXPECT_TRUE(p().miniStorys.empty());
    // A record that is not the profile's own starts nothing, whatever its id.
    auto copy = std::make_shared<TDialog>();
    copy->id = 3;
    mini.actDialog = nullptr;
    mini.StartDialog(copy);
    EXPECT_EQ(mini.isActive(), 0);
}

TEST_F(MiniStoryTest, ClickInTheFirstUpdateSkipsToTheSecondTalk) {
    auto d = pendingDialog(2, 3);
    const auto t1 = d->talks.at(1), t2 = d->talks.at(2), t3 = d->talks.at(3);
    mini.StartDialog(d);
    frame(true);
    EXPECT_EQ(d->actTalk, t2);
    EXPECT_EQ(d->oldTalk, t1);
    EXPECT_EQ(m.leftPressed, 0);  // the click is used up
    frame();
    EXPECT_EQ(d->oldTalk, nullptr);  // never shown, dropped at once
    for (int i = 0; i < 25; i++) frame();
    EXPECT_FLOAT_EQ(t2->showPer, 1);
    // Two quick clicks: the talk that was fading out goes at once.
    frame(true);
    EXPECT_EQ(d->oldTalk, t2);
    EXPECT_EQ(d->actTalk, t3);
    frame(true);
    EXPECT_EQ(d->oldTalk, t3);
    EXPECT_EQ(d->actTalk, nullptr);
    EXPECT_EQ(mini.isActive(), 1);
}

TEST_F(MiniStoryTest, LastTalkFadesOutThenTheDialogEndsAndMovesTheParkOn) {
    auto d = pendingDialog(14, 1, 1);
    mini.StartDialog(d);
    for (int i = 0; i < 25; i++) frame();
    const auto talk = d->actTalk;
    ASSERT_TRUE(talk);
    EXPECT_FLOAT_EQ(talk->showPer, 1);
    frame(true);
    EXPECT_EQ(d->actTalk, nullptr);
    int frames = 0;
    while (mini.isActive() && frames < 100) {
        frame(frames == 3);  // a click while closing is consumed and changes nothing
        frames++;
    }
    EXPECT_EQ(mini.isActive(), 0);
    EXPECT_GE(frames, 19);
    EXPECT_LE(frames, 22);
    EXPECT_EQ(screen.wynik, "CHECK_WHERE_TO_GO_FROM_PARK");
    EXPECT_FLOAT_EQ(screen.dFade, 1);
}

TEST_F(MiniStoryTest, TalksNeitherShowNorFadeWhileTheParkFades) {
    auto d = pendingDialog(2, 2);
    const auto t1 = d->talks.at(1), t2 = d->talks.at(2);
    mini.StartDialog(d);
    screen.fade = 0.5f;
    for (int i = 0; i < 10; i++) frame();
    EXPECT_FLOAT_EQ(t1->showPer, 0);
    frame(true);  // clicks still move the dialog on
    EXPECT_EQ(d->actTalk, t2);
    EXPECT_EQ(d->oldTalk, t1);
    frame();
    EXPECT_EQ(d->oldTalk, nullptr);  // never shown: dropped at the next update
    EXPECT_FLOAT_EQ(t2->showPer, 0);
}

TEST_F(MiniStoryTest, DialogsOfTheParkStartByThemselvesAtTheirLevel) {
    auto later = pendingDialog(1, 1, 0);
    later->screen = &screen;
    later->level = 3;
    later->stage = 1;
    auto now = pendingDialog(2, 1, 0);
    now->screen = &screen;
    now->level = 2;
    now->stage = 1;
    auto byId = pendingDialog(3, 1, 2);
    byId->screen = &screen;
    byId->level = 2;
    byId->stage = 1;
    auto empty = pendingDialog(4, 0, 0);
    empty->screen = &screen;
    empty->level = 2;
    empty->stage = 1;
    p().nrLevelu = 2;
    p().nrStageu = 1;
    mini.update(&screen);
    EXPECT_EQ(mini.actDialog, now);
    mini.actDialog = nullptr;
    mini.update(nullptr);  // another screen: nothing of the park's
    EXPECT_EQ(mini.actDialog, nullptr);
    mini.update(&screen);
    EXPECT_EQ(mini.actDialog, empty);
    mini.update(&screen);  // no talks: it ends in its first update
    EXPECT_EQ(mini.actDialog, nullptr);
    EXPECT_EQ(screen.wynik, "");
}

TEST_F(MiniStoryTest, NoPortraitForUnknownStagesOrHeroes) {
    const auto saved = TDialog::image;
    for (auto& row : TDialog::image)
        for (auto& img : row) img = parkBox(10, 10);
    EXPECT_EQ(TDialog::portrait(1, 0), TDialog::image[0][0]);
    EXPECT_EQ(TDialog::portrait(5, 1), TDialog::image[4][1]);
    for (auto [stage, hero] : {std::pair{0, 0}, {6, 1}, {-3, 0}, {1, 2}, {1, -1}})
        EXPECT_EQ(TDialog::portrait(stage, hero), nullptr) << stage << " " << hero;
    // A talk drawn for such a profile shows its bubble and text only.
    auto d = pendingDialog(2, 2);
    p().nrStageu = 9;
    p().hero = -1;
    mini.StartDialog(d);
    for (int i = 0; i < 5; i++) frame();
    EXPECT_GT(d->actTalk->showPer, 0);
    TDialog::image = saved;
}

// A portrait stands on the bottom edge at x 200 or 837, over the park's Map
// and Play buttons (their tops at y 690): every portrait leaves the rows that
// fall over them clear, so the speaker's card never hides a way on.
TEST(MiniStoryPortraits, LeaveTheParkButtonsInSight) {
    const std::string folder = testsupport::kData + "gfx/comic";
    if (!std::filesystem::exists(folder + "/witch.png")) GTEST_SKIP() << "no data folder at " << testsupport::kData;
    platform::useHeadlessBackend();
    int portraits = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path().extension() != ".png" || e.path().filename() == "comic.png") continue;
        auto img = platform::loadImage(e.path().string());
        ASSERT_TRUE(img && !img->cells.empty()) << e.path();
        if (img->height() < 200) continue;  // a bubble picture, not a portrait
        ++portraits;
        const platform::Pixmap& px = img->cells[0];
        int seen = 0;
        for (int y = img->height() - (768 - 690); y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x)
                if ((px.pixel(x, y) & 255) > 8) ++seen;
        EXPECT_EQ(seen, 0) << e.path().filename();
    }
    EXPECT_GE(portraits, 11);
}

}  // namespace
