// The more-games carousel on a copy of the shipped screen: the slots for 0, 1
// and 3 games and for damaged counts, the eased moves and where they stop, a
// missing background, and the browser opened only by the game in focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "framework/DeltaTime.h"
#include "framework/Display.h"
#include "framework/Mouse.h"
#include "framework/SystemFolders.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "player/MoreGames.h"
#include "support/DrawState.h"
#include "support/Restore.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace {

namespace fs = std::filesystem;

std::string gamesFile(const std::string& count, int listed) {
    std::string s = "games {\n\ti = " + count + "\n";
    for (int k = 1; k <= listed; ++k)
        s += "\tgame" + std::to_string(k) + " {\n\t\tgfx = \"gfx/gui/more/game" + std::to_string(k) +
             ".png\"\n\t\tid = " + std::to_string(k) + "\n\t\turl = \"https://example.org/g" + std::to_string(k) +
             "\"\n\t}\n";
    return s + "}\n";
}

class MoreGamesTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string shipped = testsupport::kData + "gfx/gui/more";
        if (!fs::exists(shipped + "/en/more.gui")) GTEST_SKIP() << "no data folder at " << testsupport::kData;
        fs::create_directories(dir.path / "gfx/gui");
        fs::copy(shipped, dir.path / "gfx/gui/more", fs::copy_options::recursive);
        fs::create_directories(dir.path / "data");
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60);
        ASSERT_TRUE(platform::openGraphics(1024, 768, 0));
        SetAspectResolution(1024, 768, 3);
        testsupport::resetDrawState();
        hb->onPresent = [this](platform::HeadlessBackend&) {
            if (++frames > 3000) throw std::runtime_error("the screen did not close");
            if (step) step();
        };
    }
    void TearDown() override {
        if (!hb) return;
        hb->onPresent = nullptr;
        hb->script.clear();
        hb->browsed.clear();
        hb->browserOpens = true;
        hb->notices.clear();
    }

    void writeList(const std::string& text) {
        std::ofstream(dir.path / "data/MORE_GAMES.dat") << text;
    }
    // Runs frames of the moves alone until the running move has ended.
    void finishMove(TMoreGames& g) {
        for (int k = 0; k < 100 && (g.p != 0 || g.dP != 0); ++k) g._updateGames();
        ASSERT_EQ(g.p, 0);
    }
    std::string focusUrl(TMoreGames& g) { return g.slot(g.ind) ? g.slot(g.ind)->url : "(none)"; }

    testsupport::TempDir dir{"emberwick-more"};
    testsupport::Restore<std::string> keepRoot{bdir, dir.path.string() + "/"};
    testsupport::Restore<float> keepDelta{delta, 1.0f};
    TMouse pointer;
    testsupport::Restore<TMouse*> keepMouse{mouse, &pointer};
    platform::HeadlessBackend* hb = nullptr;
    int frames = 0;
    std::function<void()> step;
};

// 2n + 4 slots with the games from n + 2 on; a count that is negative, huge
// or missing does not break the layout.
TEST_F(MoreGamesTest, SlotsForEveryCount) {
    struct Case {
        const char* name;
        std::string file;  // empty: no file
        int n;
        int pictures;
    };
    const Case cases[] = {
        {"no file", "", 0, 0},
        {"zero", gamesFile("0", 3), 0, 0},
        {"one", gamesFile("1", 3), 1, 1},
        {"three", gamesFile("3", 3), 3, 3},
        {"fraction truncated", gamesFile("2.9", 3), 2, 2},
        {"negative", gamesFile("-4", 3), 0, 0},
        {"huge", gamesFile("99999999", 3), TMoreGames::kMostGames, 3},
        {"more than listed", gamesFile("5", 3), 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file.empty()) fs::remove(dir.path / "data/MORE_GAMES.dat");
        else writeList(c.file);
        TMoreGames g;
        g.setup();
        ASSERT_EQ(static_cast<int>(g.games.size()), 2 * c.n + 4);
        EXPECT_EQ(g.ind, c.n + 2);
        int pictures = 0;
        for (int i = 0; i < static_cast<int>(g.games.size()); ++i) {
            pictures += g.filled(i);
            if (g.filled(i)) {
                EXPECT_GE(i, g.ind);
            }
        }
        EXPECT_EQ(pictures, c.pictures);
        // Every slot of the row is laid out; nothing moves past the ends.
        for (int k = 0; k < 3; ++k) {
            g._prev();
            finishMove(g);
        }
        for (int k = 0; k < 3; ++k) {
            g._next();
            finishMove(g);
        }
        g.draw();
        if (c.pictures) {
            EXPECT_EQ(focusUrl(g), "https://example.org/g1");
        }
    }
}

TEST_F(MoreGamesTest, ThreeGamesStopAtBothEnds) {
    writeList(gamesFile("3", 3));
    TMoreGames g;
    g.setup();
    g._next();  // before the first game: nothing
    EXPECT_EQ(g.dP, 0);
    g._prev();
    EXPECT_EQ(g.dP, -1);
    g._updateGames();
    g._prev();  // a move runs: a second one waits
    EXPECT_EQ(g.dP, -1);
    finishMove(g);
    g._prev();
    finishMove(g);
    EXPECT_EQ(focusUrl(g), "https://example.org/g3");
    g._prev();
    EXPECT_EQ(g.dP, 0);
    g._next();
    finishMove(g);
    g._next();
    finishMove(g);
    EXPECT_EQ(focusUrl(g), "https://example.org/g1");
    // Resting places: the focus at x 210 and full size, the next ones 200
    // apart at 0.8 a step, the ones before it hidden.
    EXPECT_EQ(g.slot(g.ind)->x, 210);
    EXPECT_EQ(g.slot(g.ind)->s, 1);
    EXPECT_EQ(g.slot(g.ind + 2)->x, 610);
    EXPECT_FLOAT_EQ(g.slot(g.ind + 2)->s, 0.64f);
    EXPECT_EQ(g.slot(g.ind - 1)->a, 0);
    EXPECT_EQ(g.slot(g.ind - 1)->x, -390);
    EXPECT_FLOAT_EQ(g.slot(g.ind - 1)->s, 1.2f);
}

// The move eases with sin(|p| x 90 degrees), and at its end every picture
// stands where its slot rests after the row turned: the drawing does not jump.
TEST_F(MoreGamesTest, EasedMoveEndsWithoutAJump) {
    writeList(gamesFile("3", 3));
    for (float dir : {-1.0f, 1.0f}) {
        SCOPED_TRACE(dir);
        TMoreGames g;
        g.setup();
        if (dir > 0) {  // start from the second game so the row can slide back
            g._prev();
            finishMove(g);
        }
        g.p = 0.5f * dir;
        const float t = std::sin(static_cast<float>(M_PI) / 4);
        if (dir < 0) {
            EXPECT_NEAR(g.getAX(g.ind + 1), -200 * t, 1e-3);
            EXPECT_NEAR(g.getS(g.ind), 0.2f * t, 1e-4);
            EXPECT_NEAR(g.getA(g.ind), -t, 1e-4);
            EXPECT_EQ(g.getAX(0), 0);
        } else {
            EXPECT_NEAR(g.getAX(g.ind - 1), 600 * t, 1e-3);
            EXPECT_NEAR(g.getA(g.ind - 1), t, 1e-4);
            EXPECT_EQ(g.getAX(static_cast<int>(g.games.size()) - 1), 0);
        }
        g.p = 0.25f * dir;  // quick at first
        EXPECT_GT(std::fabs(g.getAX(g.ind)), 0.25f * std::fabs(g.slot(g.ind)->x - g.slot(g.ind + (dir < 0 ? -1 : 1))->x));

        g.p = dir;
        struct Drawn {
            TGameComPtr rec;
            float x, s, a;
        };
        std::vector<Drawn> before;
        for (int i = 0; i < static_cast<int>(g.games.size()); ++i)
            if (g.filled(i)) before.push_back({g.games[i], g.games[i]->x + g.getAX(i), g.games[i]->s + g.getS(i),
                                               g.games[i]->a + g.getA(i)});
        g.check();
        for (const Drawn& d : before) {
            EXPECT_NEAR(d.rec->x, d.x, 1e-3);
            EXPECT_NEAR(d.rec->s, d.s, 1e-4);
            EXPECT_NEAR(d.rec->a, d.a, 1e-4);
        }
    }
}

// A visit: only the game in focus opens its address; Left held moves to the
// next game; Esc fades out and the screen answers "MAIN-MENU".
TEST_F(MoreGamesTest, VisitOpensTheFocusGameOnly) {
    writeList(gamesFile("3", 3));
    TMoreGames g;
    int stage = 0;
    step = [&] {
        if (!hb->script.empty()) return;
        if (stage == 0 && g.fade == 0) {
            stage = 1;
            hb->click(410, 340);  // the second game, smaller, right of the focus
            hb->idle(2);
        } else if (stage == 1) {
            stage = 2;
            hb->click(210, 340);
            hb->idle(2);
        } else if (stage == 2) {
            stage = 3;
            platform::FrameInput down, up;
            down.keysDown = {platform::KEY_LEFT};
            up.keysUp = {platform::KEY_LEFT};
            hb->script.push_back(down);
            hb->script.push_back(up);
            hb->idle(30);
        } else if (stage == 3) {
            stage = 4;
            EXPECT_EQ(focusUrl(g), "https://example.org/g2");
            hb->click(210, 340);
            hb->tapKey(platform::KEY_ESCAPE);
        }
    };
    EXPECT_EQ(g.mainLoop(), "MAIN-MENU");
    EXPECT_EQ(stage, 4);
    EXPECT_EQ(hb->browsed, std::vector<std::string>({"https://example.org/g1", "https://example.org/g2"}));

    // The next visit lays the row out anew with the first game in focus.
    g.prepare();
    EXPECT_EQ(focusUrl(g), "https://example.org/g1");
}

// The shipped list at rest: the cards stand apart, the row reaches into the
// right third of the screen, and a click on the label under the game in
// focus (where "Play now" lights up) opens that game.
TEST_F(MoreGamesTest, ShippedRowFillsTheScreenAndItsLabelAnswers) {
    fs::copy_file(testsupport::kData + "data/MORE_GAMES.dat", dir.path / "data/MORE_GAMES.dat");
    TMoreGames g;
    g.setup();
    ASSERT_GE(g.ind, 0);
    float rightmost = 0, lastRight = -1e9f;
    for (int i = g.ind; g.filled(i); ++i) {
        const TGameCom& c = *g.slot(i);
        const float half = static_cast<float>(c.img->width()) * c.s / 2;
        SCOPED_TRACE(c.url);
        EXPECT_LT(lastRight, c.x - half) << "the card overlaps the one before it";
        lastRight = c.x + half;
        rightmost = std::max(rightmost, c.x);
    }
    EXPECT_GE(rightmost, 1024.0f * 2 / 3) << "no game stands in the right third";

    const std::string first = focusUrl(g);
    int stage = 0;
    step = [&] {
        if (!hb->script.empty()) return;
        if (stage == 0 && g.fade == 0) {
            stage = 1;
            hb->click(210, g._yy + 160);  // the middle of the focus game's label
            hb->idle(2);
        } else if (stage == 1) {
            stage = 2;
            hb->tapKey(platform::KEY_ESCAPE);
        }
    };
    EXPECT_EQ(g.mainLoop(), "MAIN-MENU");
    EXPECT_EQ(hb->browsed, std::vector<std::string>({first}));
    EXPECT_TRUE(hb->notices.empty());

    // Where no browser can be opened, the click says so and names the page.
    hb->browserOpens = false;
    stage = 0;
    EXPECT_EQ(g.mainLoop(), "MAIN-MENU");
    ASSERT_EQ(hb->notices.size(), 1u);
    EXPECT_NE(hb->notices[0].find(first), std::string::npos) << hb->notices[0];
}

// Without its background a first visit has no slots and no layout, and still
// runs: moves and clicks do nothing, Esc leaves.
TEST_F(MoreGamesTest, MissingBackgroundStillLeavesWithEsc) {
    writeList(gamesFile("3", 3));
    fs::remove(dir.path / "gfx/gui/more/back.jpg");
    TMoreGames g;
    step = [&] {
        if (!hb->script.empty()) return;
        if (frames < 5) {
            platform::FrameInput held;
            held.keysDown = {platform::KEY_LEFT, platform::KEY_RIGHT};
            hb->script.push_back(held);
            hb->click(210, 340);
        } else {
            hb->tapKey(platform::KEY_ESCAPE);
        }
    };
    EXPECT_EQ(g.mainLoop(), "MAIN-MENU");
    EXPECT_TRUE(g.games.empty());
    EXPECT_FALSE(g.gui);
    EXPECT_TRUE(hb->browsed.empty());
    EXPECT_EQ(g.p, 0);
}

}  // namespace
