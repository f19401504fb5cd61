// The level picker's question when a district's additional levels unlock: it
// is the game's yes/no box over the picker, and its answer decides.
#include <gtest/gtest.h>

#include <stdexcept>

#include "DataScreenFixture.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "player/PopUp.h"
#include "player/profile/ProfileStage.h"
#include "support/DrawState.h"
#include "world/Mapa.h"
#include "world/StageView.h"

namespace {

// The fixture opens the data screen with the pop-up graphics. When the screen cannot open, SetUp
// stops at once and every test returns before touching the view.
class StageViewQuestionTest : public testsupport::DataScreenFixture {
protected:
    void SetUp() override {
        openScreen("gfx/gui/popUp");
        if (!screenOpen()) return;
        testsupport::resetDrawState();
        bdir = testsupport::kData;
        savedPopUp = myPopUp;
        savedMapa = mapa;
        myPopUp = &pop;
        mapa = &map;
        pop.setup();
        view.txtWantToPlay = "Play the new levels now?";
        // The present hook stands in for the player. It counts each presented frame and throws
        // after 2000, so a box that never closes fails the test instead of hanging it. It taps
        // answerKey only when no scripted input is pending and the box has fully faded in, then
        // clears it, so one question gets exactly one answer.
        hb->onPresent = [this](platform::HeadlessBackend& h) {
            if (++frames > 2000) throw std::runtime_error("the question did not close");
            // Answer once the box is fully open.
            if (h.script.empty() && answerKey && pop.alpha == 1 && pop.dAlpha == 1) {
                h.tapKey(answerKey);
                answerKey = 0;
            }
        };
    }
    void TearDown() override {
        if (hb) {
            myPopUp = savedPopUp;
            mapa = savedMapa;
        }
        DataScreenFixture::TearDown();
    }

    TPopUp pop;
    TStageView view;
    TMapa map;
    TPopUp* savedPopUp = nullptr;
    TMapa* savedMapa = nullptr;
    int answerKey = 0;
    int frames = 0;
};

TEST_F(StageViewQuestionTest, QuestionAsksThroughTheYesNoBox) {
    if (!screenOpen()) return;
    // Escape is the "no" answer and must give 0; Return below is the "yes" answer and must give 1.
    answerKey = platform::KEY_ESCAPE;
    EXPECT_EQ(view.askWantToPlay(), 0);
    EXPECT_EQ(pop.txt, "Play the new levels now?");
    EXPECT_GT(frames, 0);
    answerKey = platform::KEY_RETURN;
    EXPECT_EQ(view.askWantToPlay(), 1);
}

TEST_F(StageViewQuestionTest, NoAtTheEndOfTheShowClosesWithoutPlaying) {
    if (!screenOpen()) return;
    auto record = std::make_shared<TProfileStage>();
    record->id = 1;
    view.profileStage = record;
    view.showLevels = 1;
    // A showTime one millisecond in the past means the first update finds the show at its end and
    // asks the question there.
    view.showTime = platform::millisecs() - 1;
    // wynik starts empty, so any play request the view sent to the map would show up in the last
    // check.
    map.wynik = "";
    answerKey = platform::KEY_ESCAPE;
    view.update();
    EXPECT_EQ(view.showLevels, 0);
    EXPECT_EQ(record->additionalStart, 0);
    EXPECT_EQ(view.dAlpha, 0);
    EXPECT_EQ(map.wynik, "");  // the map was not asked to play
}

}  // namespace
