// A fixture for the profile tests: a scratch per-user folder, a quest
// catalogue of five stages, a park catalogue, award and dialog lists and
// tutorial tips; every program-wide object it replaces comes back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "framework/SystemFolders.h"
#include "support/TestData.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/Tutorial.h"
#include "player/profile/KeptAside.h"
#include "player/profile/Profile.h"
#include "player/profile/QuestCatalogue.h"
#include "support/Restore.h"
#include "support/TempDir.h"
#include "world/Award.h"
#include "world/MiniStory.h"
#include "world/ParkObj.h"
#include "world/StageView.h"

namespace profiletest {

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A stage of `normal` levels followed by `extra` additional ones, each with
// the file data/levels/<stage>-<level>.lvl.
inline TQuestStagePtr makeStage(int id, int normal, int extra) {
    auto s = std::make_shared<TQuestStageInfo>();
    s->id = id;
    s->ile = normal;
    s->ileAdd = normal + extra;
    for (int k = 1; k <= normal + extra; ++k)
        s->levels.push_back({k, "data/levels/" + std::to_string(id) + "-" + std::to_string(k) + ".lvl", k > normal ? 1 : 0});
    return s;
}

class ProfileFixture : public testing::Test {
protected:
    void SetUp() override {
        myDocsFolder = dir.path.string() + "/docs";
        std::filesystem::create_directories(myDocsFolder + "/Profiles");
        Paths::getPaths();

        for (int id = 1; id <= 5; ++id) catalogue.stages.push_back(makeStage(id, 10, 5));
        questCatalogue = &catalogue;

        // Park objects 1 to 44; 6 to 16 are rubbish to clean away, 1 is
        // upgraded by 19 and 19 by 21, and 20 replaces 2.
        parkObjects.clear();
        for (int id = 1; id <= 44; ++id) {
            auto o = std::make_shared<TParkObj>();
            o->id = id;
            if (id >= 6 && id <= 16) o->toClean = 1;
            if (id == 1) o->better = 19;
            if (id == 19) o->better = 21;
            if (id == 20) o->removes = 2;
            parkObjects.addLast(o);
        }
        awardsMale.clear();
        awardsFemale.clear();
        for (int id = 1; id <= 18; ++id) {
            auto m = std::make_shared<TAward>();
            m->id = id;
            awardsMale.addLast(m);
            auto f = std::make_shared<TAward>();
            f->id = id;
            awardsFemale.addLast(f);
        }
        // Starting a quest reads the dialogs afresh, from the shipped data.
        bdir = testsupport::kData;
        for (int id = 1; id <= 14; ++id) {
            auto d = std::make_shared<TDialog>();
            d->id = id;
            mini.dialogs.addLast(d);
        }
        TTutorial::tipsList.clear();
        for (const char* id : {"MATCH", "Bonus", "PARK_BUY"}) {
            auto t = std::make_shared<TTutorialTip>();
            t->id = id;
            TTutorial::tipsList.addLast(t);
        }
        (void)takeKeptAsideReport();
    }

    void TearDown() override {
        questCatalogue = nullptr;
        parkObjects.clear();
        awardsMale.clear();
        awardsFemale.clear();
        TTutorial::tipsList.clear();
    }

    std::string profileFile(const std::string& name) const {
        return myDocsFolder + "/Profiles/" + getProfileIdByName(name) + "/profile.dat";
    }

    testsupport::TempDir dir{"emberwick-profile"};
    TFixedQuestCatalogue catalogue;
    TMiniStory mini;
    TTutorial tut;
    TStageView view;
    TMainGame game;

private:
    testsupport::AtEnd refreshPaths{[] { Paths::getPaths(); }};
    testsupport::Restore<std::string> keepDocs{myDocsFolder};
    testsupport::Restore<std::string> keepData{bdir};
    testsupport::Restore<TMiniStory*> keepMini{miniStory, &mini};
    testsupport::Restore<TTutorial*> keepTutorial{tutorial, &tut};
    testsupport::Restore<TStageView*> keepView{stageView, &view};
    testsupport::Restore<TMainGame*> keepGame{mainGame, &game};
    testsupport::Restore<TProfileManager*> keepManager{profileManager, nullptr};
};

}  // namespace profiletest
