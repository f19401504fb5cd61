// The whole campaign on the headless backend: a scripted player starts the
// program with a fresh per-user folder, picks PLAY, a game mode and a hero,
// clicks through the stories, opens the current district on the map, picks
// levels in the level picker, wins them, takes the win screen and the award
// pop-ups, buys what the cash allows in the park and talks through its
// dialogs, until every normal level of the shipped catalogue is won and the
// flow has gone past the last district. It then leaves through the level's
// menu and the main menu's EXIT. After every won level the profile on disk
// must read back as the one in memory.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "StartupTestSupport.h"
#include "board/Level.h"
#include "framework/Control.h"
#include "framework/DeltaTime.h"
#include "framework/LoadingScreen.h"
#include "framework/Startup.h"
#include "framework/Wiring.h"
#include "framework/data/RCMFile.h"
#include "framework/data/TxtFile.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "play/MainGame.h"
#include "play/TypeButton.h"
#include "player/EnterText.h"
#include "player/HeroPick.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"
#include "player/ProfileManager.h"
#include "player/QuestContinue.h"
#include "player/Tutorial.h"
#include "player/levelend/LoseScreen.h"
#include "player/levelend/WinScreen.h"
#include "player/profile/Profile.h"
#include "player/profile/ProfileStage.h"
#include "player/profile/QuestCatalogue.h"
#include "support/FreshStart.h"
#include "support/LevelBot.h"
#include "support/Restore.h"
#include "support/TempDir.h"
#include "world/Award.h"
#include "world/GiveAward.h"
#include "world/Mapa.h"
#include "world/MiniStory.h"
#include "world/Park.h"
#include "world/ParkButton.h"
#include "world/ParkObj.h"
#include "world/StageView.h"
#include "world/StagePosition.h"
#include "world/Story.h"

namespace {

using namespace startuptest;

struct Mode {
    const char* name;       // the mode window's button and the profile's gameMode
    const char* heroButton; // the hero pick's card
    int hero;
    bool playAdditional;    // the answer to the picker's question about additional levels
};

void PrintTo(const Mode& m, std::ostream* os) { *os << m.name; }

struct WonLevel {
    int stage, level;
    std::string matchType;
    int stars;       // the profile's record when the level was won
    int seconds;     // played until the win
    int shownStars = -1;  // what the win screen showed
};

// What the player met on the way.
struct Journey {
    std::vector<int> stories;             // in the order shown
    std::set<int> dialogs;                // mini-dialog ids
    std::set<std::string> tips;           // tutorial tip ids
    std::set<int> awardPopUps;            // award ids shown by the pop-up
    std::vector<int> purchases;           // park object ids bought, in order
    std::vector<WonLevel> wins;
    int losses = 0;
    std::map<std::pair<int, int>, int> lost;  // losses per stage and level
    int additionalQuestions = 0;
    int typeSwitches = 0;  // clicks on the level's type buttons
    int readBackChecks = 0;   // at the park after each won level
    int memoryChecks = 0;     // at the start of each level after the first win
    std::vector<std::string> profileMismatches;
    bool endReached = false;              // the map after the last district's last normal level
    int endStage = 0, endLevel = 0;       // where the quest then stood
    bool playAtEnd = false;               // the map's Play taken there
    int playedStage = 0, playedLevel = 0; // the level it opened
    bool leftThroughMenu = false;
};

bool shown(const TEkran* e) { return e && e->alpha == 1 && e->dAlpha == 1; }

// A modal window that has closed stands at alpha 0 with no fade running; one
// that was never opened still has the constructor's 1, which would read as
// open. The run starts them all as closed ones.
void closeModals() {
    for (TEkran* e : std::initializer_list<TEkran*>{myPopUp, heroPick, stageView, giveAward, enterText,
                                                     questContinue, loseScreen, options})
        if (e) e->alpha = e->dAlpha = 0;
}

TProfile* activeProfile() { return profileManager ? profileManager->profile.get() : nullptr; }

// The level's match type as its file states it.
std::string fileMatchType(const std::string& url) {
    static std::map<std::string, std::string> known;  // asked every frame of a level
    if (auto it = known.find(url); it != known.end()) return it->second;
    auto f = loadRCMFile(url);
    std::string t = f ? f->getString("level::data::matchType") : "";
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return known[url] = t.empty() ? "SWAP" : t;
}

const char* const kTypes[3] = {"SWAP", "CHAIN", "GROUP"};

int typeIndex(const std::string& t) {
    for (int i = 0; i < 3; ++i)
        if (t == kTypes[i]) return i;
    return -1;
}

// Every normal level of the shipped catalogue is won.
bool allNormalLevelsWon(TProfile& p) {
    for (int s = 1; s <= questStageCount(); ++s) {
        const TQuestStagePtr stage = questStage(s);
        if (!stage) continue;
        for (int l = 1; l <= stage->ile; ++l)
            if (p.QUEST_HowManyStars(stage->id, l) < 0) return false;
    }
    return true;
}

// Several times slower under the sanitizers, the timed mode plays a sample
// there: the bot plays every level of the first district, the first level
// of each other one and each level whose match type it has not played yet
// (the tips of the first levels and types come up); the other levels are won
// at once, and the flow between them (win screen, awards, park, stories, the
// profile on disk) runs whole. The normal build plays every level.
#ifdef EMBERWICK_SANITIZED
constexpr bool kSampled = true;
#else
constexpr bool kSampled = false;
#endif

struct Sample {
    std::set<std::string> typesPlayed;              // match types the bot has played a level in
    std::map<std::pair<int, int>, bool> botPlays;   // per stage and level, decided on its first frame

    bool played(const TProfile& p, const TMainGame& game) {
        const auto at = std::make_pair(p.nrStageu, p.nrLevelu);
        if (auto it = botPlays.find(at); it != botPlays.end()) return it->second;
        const std::string type = game.m3Game ? kTypes[std::clamp(game.m3Game->matchType, 0, 2)] : "";
        const bool play = p.nrStageu == 1 || p.nrLevelu == 1 || !typesPlayed.count(type);
        typesPlayed.insert(type);
        return botPlays[at] = play;
    }
};

bool stageHasUnwonNormalLevel(TProfile& p, int s) {
    const TQuestStagePtr stage = questStage(s);
    if (!stage) return false;
    for (int l = 1; l <= stage->ile; ++l)
        if (p.QUEST_HowManyStars(s, l) < 0) return true;
    return false;
}

// A point inside a district's outline, as near its middle as the outline
// allows and away from the park picture in the middle of the map.
std::pair<float, float> districtPoint(const TStagePosition& outline) {
    if (outline.polyX.empty()) return {-1000, -1000};
    float cx = 0, cy = 0;
    for (size_t i = 0; i < outline.polyX.size(); ++i) {
        cx += static_cast<float>(outline.polyX[i]);
        cy += static_cast<float>(outline.polyY[i]);
    }
    cx /= static_cast<float>(outline.polyX.size());
    cy /= static_cast<float>(outline.polyY.size());
    float best = 1e9f, bx = -1000, by = -1000;
    for (int y = 4; y < 768; y += 8)
        for (int x = 4; x < 1024; x += 8) {
            if (!pointInPoly(x, y, outline.polyX, outline.polyY)) continue;
            if (std::abs(x - 500) < 130 && std::abs(y - 347) < 110) continue;
            const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
            if (d < best) {
                best = d;
                bx = static_cast<float>(x);
                by = static_cast<float>(y);
            }
        }
    return {bx, by};
}

// The park ids a profile file lists, and those its reader keeps: an object
// that another listed object replaces is saved, hidden, and dropped by the load.
std::vector<int> savedParkIds(TRCMFile& f) {
    std::vector<int> ids;
    const int n = static_cast<int>(f.getFloat("profile::park::i"));
    for (int k = 1; k <= n; ++k) ids.push_back(static_cast<int>(f.getFloat("profile::park::item" + std::to_string(k))));
    return ids;
}
std::vector<int> parkIdsALoadKeeps(const std::vector<int>& saved) {
    std::set<int> replaced;
    for (int id : saved)
        if (auto o = getParkObject(id); o && o->removes != 0) replaced.insert(o->removes);
    std::vector<int> kept;
    for (int id : saved)
        if (getParkObject(id) && !replaced.count(id)) kept.push_back(id);
    return kept;
}

// The profile file read back and written again gives the same text: nothing
// saved is lost or changed on the way back, but for the replaced park objects
// that the load drops.
void checkReadBack(TProfile& p, const fs::path& scratchDir, Journey& j) {
    ++j.readBackChecks;
    const fs::path onDisk = fs::path(myDocsFolder) / "Profiles" / p.getMyID() / "profile.dat";
    const std::string disk = readAll(onDisk);
    // Read back without the level screen, so that loading the level in
    // progress cannot touch the board being played; its seconds are not read
    // back either, so they are taken over from the file.
    testsupport::Restore<TMainGame*> noScreen(mainGame, nullptr);
    TProfilePtr back = loadProfile(onDisk.string());
    auto again = createRCMFile();
    back->saveTo(*again);
    auto f = loadRCMFile(onDisk.string());
    if (f && f->getFloat("Profile::questLevel") != 0)
        again->setFloat("Profile::levelTime", f->getFloat("Profile::levelTime"));
    // Exactly the replaced objects are missing; then the file's list is taken over.
    if (f) {
        const std::vector<int> saved = savedParkIds(*f);
        if (savedParkIds(*again) != parkIdsALoadKeeps(saved))
            j.profileMismatches.push_back("stage " + std::to_string(p.nrStageu) + " level " +
                                          std::to_string(p.nrLevelu) + ": the park read back lacks other objects");
        again->setFloat("profile::park::i", static_cast<float>(saved.size()));
        for (size_t k = 0; k < saved.size(); ++k)
            again->setFloat("profile::park::item" + std::to_string(k + 1), static_cast<float>(saved[k]));
    }
    again->save((scratchDir / "back.dat").string());
    const std::string text = readAll(scratchDir / "back.dat");
    if (text != disk)
        j.profileMismatches.push_back("stage " + std::to_string(p.nrStageu) + " level " + std::to_string(p.nrLevelu) +
                                      ": the file\n" + disk + "\nread back\n" + text);
}

// The profile in memory, written out, is the file the game has just saved.
void checkMemoryAgainstDisk(TProfile& p, const fs::path& scratchDir, Journey& j) {
    ++j.memoryChecks;
    const fs::path onDisk = fs::path(myDocsFolder) / "Profiles" / p.getMyID() / "profile.dat";
    auto written = createRCMFile();
    p.saveTo(*written);
    written->save((scratchDir / "memory.dat").string());
    const std::string memory = readAll(scratchDir / "memory.dat");
    const std::string disk = readAll(onDisk);
    if (disk != memory)
        j.profileMismatches.push_back("stage " + std::to_string(p.nrStageu) + " level " + std::to_string(p.nrLevelu) +
                                      ": the file\n" + disk + "\nmemory\n" + memory);
}

class CampaignTest : public testing::TestWithParam<Mode> {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60.0f);
    }

    platform::HeadlessBackend* hb = nullptr;
    KeptProcessState kept;
};

// A click in the 1024 x 768 area, then a few frames for the screen to answer.
struct Player {
    platform::HeadlessBackend& hb;
    int wait = 0;
    void click(float x, float y, int settle = 8) {
        areaClick(hb, x, y);
        wait = settle;
    }
    void click(TGui& gui, const std::string& id, int settle = 8) {
        auto [x, y] = widgetPoint(gui, id);
        click(x, y, settle);
    }
};

TEST_P(CampaignTest, NewProfilePlaysEveryDistrictToTheEnd) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    const Mode mode = GetParam();
    testsupport::TempDir work("ew-campaign-work");
    testsupport::FreshStart start("ew-campaign");

    Journey j;
    Player pl{*hb};
    bool modalsClosed = false, exitPhase = false, askedToQuit = false;
    std::string lastWhere;
    int flags[3] = {0, 0, 0};  // stories 2 to 4 as the profile had them last frame
    int levelEntries = 0;  // level screens entered after the first win
    int storyFrames = 0, mapFrames = 0, parkIdle = 0, levelFrames = 0, sameWhere = 0;
    bool wonRecorded = false, winOk = false;
    std::string failure;

    testsupport::LevelBot bot;
    Sample sample;

    Director director(
        *hb,
        [&](int) {
            if (!modalsClosed && loading) {
                closeModals();
                modalsClosed = true;
            }
            TProfile* p = activeProfile();
            const std::string where = Control::where;
            sameWhere = where == lastWhere ? sameWhere + 1 : 0;
            // Stories 2 to 4 are told when the flow finds the park far enough
            // on; story 1 opens the quest.
            if (where == "STORY" && lastWhere != "STORY" && p) {
                int n = 1;
                if (p->byloStory2 && !flags[0]) n = 2;
                else if (p->byloStory3 && !flags[1]) n = 3;
                else if (p->byloStory4 && !flags[2]) n = 4;
                j.stories.push_back(n);
            }
            if (p) {
                flags[0] = p->byloStory2;
                flags[1] = p->byloStory3;
                flags[2] = p->byloStory4;
            }
            if (where == "PARK" && lastWhere != "PARK" && p && !j.wins.empty()) checkReadBack(*p, work.path, j);
            if (where == "MAIN-GAME" && lastWhere != "MAIN-GAME" && p && !j.wins.empty()) {
                ++levelEntries;
                checkMemoryAgainstDisk(*p, work.path, j);
            }
            lastWhere = where;
            if (tutorial && tutorial->actTip) j.tips.insert(tutorial->actTip->id);
            if (miniStory && miniStory->actDialog) j.dialogs.insert(miniStory->actDialog->id);
            if (where != "MAIN-GAME") {
                wonRecorded = false;
                winOk = false;
                levelFrames = 0;
            }
            if (sameWhere > 60 * 60 * 10 && where != "MAIN-GAME")
                throw std::runtime_error("the player stood at " + where + " for ten minutes");
            if (giveAward && giveAward->alpha > 0 && giveAward->award) j.awardPopUps.insert(giveAward->award->id);
            if (pl.wait > 0) {
                --pl.wait;
                return;
            }

            // A modal window on its way in or out takes no clicks yet.
            for (TEkran* e : std::initializer_list<TEkran*>{giveAward, myPopUp, enterText, options, heroPick,
                                                             questContinue, loseScreen, stageView})
                if (e && (e->alpha > 0 || e->dAlpha > 0) && !shown(e)) return;
            // Modal windows, innermost first.
            if (giveAward && shown(giveAward) && giveAward->award) {
                pl.click(512, 700);
                return;
            }
            if (shown(myPopUp)) {
                if (stageView && stageView->alpha > 0) {
                    ++j.additionalQuestions;
                    pl.click(*myPopUp->Gui, mode.playAdditional ? "yes" : "no");
                } else {
                    pl.click(*myPopUp->Gui, "yes");  // the quit question
                }
                return;
            }
            if (shown(enterText)) {
                hb->typeText(U"Campaigner");
                hb->tapKey(platform::KEY_RETURN);
                pl.wait = 8;
                return;
            }
            if (options && shown(options) && options->ekran == mainGame) {
                pl.click(*options->Gui, "mainMenu");
                j.leftThroughMenu = true;
                return;
            }
            if (shown(heroPick)) {
                pl.click(*heroPick->Gui, mode.heroButton);
                return;
            }
            if (modeSelection && modeSelection->state == "SHOW" && modeSelection->alpha == 1 &&
                modeSelection->dAlpha == 1) {
                pl.click(*modeSelection->Gui, mode.name);
                return;
            }
            if (shown(questContinue)) {
                failure = "a new profile was asked to resume a quest";
                pl.click(*questContinue->Gui, "new");
                return;
            }
            if (shown(loseScreen)) {
                ++j.losses;
                if (p && ++j.lost[{p->nrStageu, p->nrLevelu}] >= 3)
                    throw std::runtime_error("the level player lost stage " + std::to_string(p->nrStageu) + " level " +
                                             std::to_string(p->nrLevelu) + " three times");
                pl.click(*loseScreen->Gui, "RESTART");
                return;
            }
            if (stageView && shown(stageView) && p && stageView->stage) {
                TStageView& v = *stageView;
                if (v.showLevels) {  // the newly unlocked additional levels: play
                    pl.click(static_cast<float>(v.butX), static_cast<float>(v.butY), 20);
                    return;
                }
                // The level the quest stands on, else the first normal level
                // not won yet, else an additional one when they are being played.
                const int n = static_cast<int>(v.stage->levels.size());
                int pick = -1;
                for (int pass = 0; pass < 3 && pick < 0; ++pass)
                    for (int i = 0; i < n && pick < 0; ++i) {
                        const TLevelData& l = *v.stage->levels[static_cast<size_t>(i)];
                        if (l.id < 1 || l.id > TStageView::kMaxLevels || !v.available[static_cast<size_t>(l.id - 1)])
                            continue;
                        const bool won = p->QUEST_HowManyStars(v.stage->id, l.id) >= 0;
                        if (pass == 0 && l.id == p->nrLevelu && p->nrStageu == v.stage->id && !won &&
                            (!l.additional || exitPhase))
                            pick = i;
                        if (pass == 1 && !l.additional && !won) pick = i;
                        if (pass == 2 && (exitPhase || (l.additional && mode.playAdditional && !won))) pick = i;
                    }
                if (pick < 0) {
                    pl.click(static_cast<float>(v.butX), static_cast<float>(v.butY), 20);  // nothing here: close
                    return;
                }
                pl.click(static_cast<float>(v.cellX(pick) + v.cellW() / 2), static_cast<float>(v.cellY(pick) + v.cellH() / 2),
                         20);
                return;
            }
            if (winScreen && winScreen->state == "WAIT" && where == "MAIN-GAME" && !winOk) {
                winOk = true;  // once: the award pop-ups open before the window starts to close
                if (!j.wins.empty())
                    j.wins.back().shownStars = static_cast<int>(
                        std::count(winScreen->starType.begin(), winScreen->starType.end(), 1));
                pl.click(*winScreen->Gui, "OK");
                return;
            }

            // Full screens.
            if (where == "MAIN-MENU" && mainMenu && mainMenu->fade == 0 && mainMenu->beginPer == 1) {
                if (!exitPhase) {
                    pl.click(*mainMenu->Gui, "PLAY", 20);
                } else if (!askedToQuit) {
                    pl.click(*mainMenu->Gui, "EXIT", 20);
                    askedToQuit = true;
                }
                return;
            }
            if (where == "STORY") {
                if (++storyFrames % 20 == 0) pl.click(512, 700, 2);
                return;
            }
            if ((where == "MAPA" || where == "SHOW-STAGE") && mapa && p) {
                if (mapa->fade != 0 || mapa->dFade != 0) {
                    mapFrames = 0;
                    return;
                }
                if (++mapFrames < 20) return;
                mapFrames = 0;
                if (!exitPhase && allNormalLevelsWon(*p)) {
                    exitPhase = true;
                    j.endReached = true;
                    j.endStage = p->nrStageu;
                    j.endLevel = p->nrLevelu;
                }
                if (exitPhase || !stageHasUnwonNormalLevel(*p, p->nrStageu)) {
                    if (exitPhase && j.playedStage == 0) j.playAtEnd = true;
                    pl.click(*mapa->Gui, "play", 30);
                    return;
                }
                if (p->nrStageu < 1 || p->nrStageu > 5) {
                    failure = "the quest stands on stage " + std::to_string(p->nrStageu);
                    return;
                }
                auto [x, y] = districtPoint(mapa->stagePosition[static_cast<size_t>(p->nrStageu - 1)]);
                pl.click(x, y, 30);
                return;
            }
            if (where == "PARK" && park && p) {
                TPark& k = *park;
                if (miniStory && miniStory->actDialog) {
                    pl.click(512, 120, 15);
                    return;
                }
                if (k.fade != 0 || k.dFade != 0) return;
                if (k.pickedPer == 1 && k.pickedButton && k.pickedObj) {
                    j.purchases.push_back(k.pickedObj->id);
                    pl.click(static_cast<float>(k.panelikX + 110 + platform::imageWidth(k.buyImg) / 2),
                             static_cast<float>(k.panelikY + 5 + platform::imageHeight(k.buyImg) / 2), 10);
                    parkIdle = 0;
                    return;
                }
                if (k.pickedObj || k.pickedPer != 0) return;
                std::shared_ptr<TParkButton> offer;
                k.activeButtons.forEach([&](const std::shared_ptr<TParkButton>& b) {
                    if (!offer && b && b->po && !b->used && !b->bought && b->p == 1 && b->dp == 1 &&
                        b->po->cena <= p->allCash && platform::millisecs() >= b->time)
                        offer = b;
                });
                if (offer) {
                    pl.click(offer->x + static_cast<float>(platform::imageWidth(offer->img)) / 2,
                             offer->y + static_cast<float>(platform::imageHeight(offer->img)) / 2, 10);
                    parkIdle = 0;
                    return;
                }
                // Nothing the cash allows once the offers have flown in: play on.
                if (++parkIdle > 150 && k.CanMoveOn()) {
                    parkIdle = 0;
                    pl.click(*k.Gui, "PLAY", 30);
                }
                return;
            }
            if (where == "MAIN-GAME" && mainGame) {
                TMainGame& game = *mainGame;
                ++levelFrames;
                if ((game.state == "WIN" || game.state == "WIN-END") && !wonRecorded && p && game.level) {
                    wonRecorded = true;
                    const int played = game.m3Game ? game.m3Game->matchType : -1;
                    j.wins.push_back({p->nrStageu, p->nrLevelu, played >= 0 && played < 3 ? kTypes[played] : "?",
                                      p->QUEST_HowManyStars(p->nrStageu, p->nrLevelu), game.levelTime});
                }
                if (exitPhase) {
                    if (j.playAtEnd && j.playedStage == 0 && p) {
                        j.playedStage = p->nrStageu;
                        j.playedLevel = p->nrLevelu;
                    }
                    if (game.state == "NORMAL" && game.fade == 0 && levelFrames > 30 && !j.leftThroughMenu)
                        pl.click(*game.Gui, "MENU", 30);
                    return;
                }
                // The level's own match type first, through the type buttons
                // by the board, once their cool-down allows; the board then
                // refills in that type.
                const TQuestLevelInfo* info = p ? questLevelData(p->nrStageu, p->nrLevelu) : nullptr;
                const int want = info ? typeIndex(fileMatchType(info->url)) : -1;
                if (game.state == "NORMAL" && game.m3Game && want >= 0 && game.m3Game->matchType != want) {
                    const auto& b = game.typeButton[want];
                    if (game.changingMatchType == 0 && game.boardAtRest() && b && b->power >= 1 && b->state == 0 &&
                        b->s < 1) {
                        pl.click(static_cast<float>(b->x), static_cast<float>(b->y), 20);
                        ++j.typeSwitches;
                    }
                    return;
                }
                if (kSampled && p && !sample.played(*p, game)) {
                    // Won at once, through the same win as a played level, once
                    // the board is at rest and no tip waits for the player.
                    if (game.state == "NORMAL" && game.fade == 0 && game.boardAtRest() && levelFrames > 30 &&
                        !(tutorial && tutorial->actTip))
                        game.WIN();
                    return;
                }
                bot.step(game, *hb);
            }
        },
        4000000);
    // What was met, for the log; a run cut short says how far it came.
    auto summary = [&] {
        std::ostringstream out;
        out << mode.name << ": " << j.wins.size() << " levels won, stories";
        for (int s : j.stories) out << " " << s;
        out << " (stage-level:stars/seconds";
        for (const WonLevel& w : j.wins) out << " " << w.stage << "-" << w.level << ":" << w.stars << "/" << w.seconds;
        out << "), " << j.dialogs.size() << " dialogs, tips";
        for (const auto& t : j.tips) out << " " << t;
        out << ", awards";
        for (int a : j.awardPopUps) out << " " << a;
        out << ", " << j.purchases.size() << " purchases, " << j.typeSwitches << " type switches, " << j.additionalQuestions
            << " additional-level questions, lost";
        for (const auto& [at, n] : j.lost) out << " " << at.first << "-" << at.second << " x" << n;
        out << ", " << director.frames() << " frames";
        return out.str();
    };
    try {
        EXPECT_EQ(emberwickMain(composeGame), 0);
    } catch (const std::exception& e) {
        FAIL() << e.what() << "\n" << summary();
    }
    EXPECT_EQ(failure, "");
    EXPECT_EQ(Control::where, "END");
    EXPECT_TRUE(hb->notices.empty()) << hb->notices.front();

    // The end: every normal level of every district won, the flow past the
    // last district, and out through the level's menu and EXIT.
    TProfile* p = activeProfile();
    ASSERT_TRUE(p);
    EXPECT_TRUE(j.endReached);
    EXPECT_TRUE(j.leftThroughMenu);
    EXPECT_TRUE(askedToQuit);
    EXPECT_EQ(p->gameMode, mode.name == std::string("timed") ? "TIMED" : "RELAXED");
    EXPECT_EQ(p->hero, mode.hero);
    // A lost level is tried again from the lose screen; none needed a third try.
    for (const auto& [at, n] : j.lost) EXPECT_LT(n, 3) << at.first << "-" << at.second;

    // Levels: each normal level of the catalogue won, in the match type its
    // file names; every type the catalogue uses was played.
    std::set<std::string> typesShipped, typesWon;
    std::map<int, int> wonPerStage;
    const int stages = questStageCount();
    EXPECT_GE(stages, 5);
    for (int s = 1; s <= stages; ++s) {
        const TQuestStagePtr stage = questStage(s);
        ASSERT_TRUE(stage);
        for (int l = 1; l <= stage->ile; ++l) {
            SCOPED_TRACE(testing::Message() << "stage " << s << " level " << l);
            const TQuestLevelInfo* info = questLevelData(s, l);
            ASSERT_TRUE(info);
            typesShipped.insert(fileMatchType(info->url));
            EXPECT_GE(p->QUEST_HowManyStars(s, l), 0);
            auto won = std::find_if(j.wins.begin(), j.wins.end(),
                                    [&](const WonLevel& w) { return w.stage == s && w.level == l; });
            ASSERT_NE(won, j.wins.end());
            EXPECT_EQ(won->matchType, fileMatchType(info->url));
        }
    }
    for (const WonLevel& w : j.wins) {
        typesWon.insert(w.matchType);
        ++wonPerStage[w.stage];
    }
    EXPECT_EQ(typesWon, typesShipped);
    for (int s = 1; s <= stages; ++s) EXPECT_GE(wonPerStage[s], questStage(s)->ile) << "stage " << s;

    // Every won level was followed by a profile on disk equal to the one in memory.
    EXPECT_EQ(j.readBackChecks, static_cast<int>(j.wins.size()));
    EXPECT_EQ(j.memoryChecks, levelEntries);
    EXPECT_GE(j.memoryChecks, static_cast<int>(j.wins.size()));
    for (const std::string& m : j.profileMismatches) ADD_FAILURE() << m;

    // Stories: the opening one, then the three the park's progress tells,
    // each once and in order.
    EXPECT_EQ(j.stories, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(p->QUEST_ParkDone(), 1);
    // The park: purchases made, its tip and dialogs met on the way.
    EXPECT_FALSE(j.purchases.empty());
    EXPECT_EQ(p->isKupioneRaz, 1);
    EXPECT_TRUE(j.tips.count("PARK"));
    EXPECT_FALSE(j.dialogs.empty());
    for (const auto& d : p->miniStorys)  // a dialog shown is no longer pending
        if (d) EXPECT_FALSE(j.dialogs.count(d->id)) << "dialog " << d->id;
    // Each match type of the catalogue opened with its tutorial tip.
    for (const std::string& t : typesShipped) EXPECT_TRUE(j.tips.count(t + "-INTRO")) << t;
    // Awards: each one shown by its pop-up and kept; the stage, level and park
    // awards of a whole campaign among them.
    std::set<int> held;
    for (const auto& a : p->awards)
        if (a) held.insert(a->id);
    EXPECT_EQ(held, j.awardPopUps);
    int normalLevels = 0;
    for (int s = 1; s <= stages; ++s) normalLevels += questStage(s)->ile;
    std::set<int> expected = {1, 4, 16, 17, 18};
    if (normalLevels >= 15) expected.insert(5);
    // The three- and five-district awards need those districts passed, and a
    // district with an additional level won no longer counts as passed: a
    // player who plays them early does without.
    auto additionalWonUpTo = [&](int last) {
        for (const WonLevel& w : j.wins) {
            const TQuestLevelInfo* info = questLevelData(w.stage, w.level);
            if (info && info->additional && w.stage <= last) return true;
        }
        return false;
    };
    if (!additionalWonUpTo(3)) expected.insert(2);
    if (!additionalWonUpTo(4)) expected.insert(3);
    if (!mode.playAdditional) EXPECT_TRUE(expected.count(2) && expected.count(3));
    for (int id : expected) EXPECT_TRUE(held.count(id)) << "award " << id;
    // Additional levels: played only when the player said yes (the last
    // district plays them without asking).
    for (const WonLevel& w : j.wins) {
        const TQuestLevelInfo* info = questLevelData(w.stage, w.level);
        ASSERT_TRUE(info);
        if (info->additional && !mode.playAdditional) EXPECT_EQ(w.stage, stages) << "level " << w.level;
    }
    // Past the last district the quest stands on a level of the catalogue.
    EXPECT_TRUE(questLevelData(j.endStage, j.endLevel)) << j.endStage << "-" << j.endLevel;

    // The profile keeps what the player was shown: each won level's record
    // holds the most stars its win screens showed.
    std::map<std::pair<int, int>, int> shownStars;
    for (const WonLevel& w : j.wins) {
        // A level the sampled run wins at once scores nothing, so its win may
        // show no star; a level played shows one at least.
        if (!kSampled || sample.botPlays[{w.stage, w.level}])
            EXPECT_GE(w.shownStars, 1) << "the win screen of " << w.stage << "-" << w.level;
        int& best = shownStars[{w.stage, w.level}];
        best = std::max(best, w.shownStars);
    }
    for (const auto& [at, stars] : shownStars)
        EXPECT_EQ(p->QUEST_HowManyStars(at.first, at.second), stars) << at.first << "-" << at.second;

    // The road's end, judged by the stars shown: the map's Play opens a level
    // not won yet (an additional one only where the player took them up),
    // else, in the earliest district with a level shown fewer than three
    // stars, its first level won with one star, else with two.
    auto shownOf = [&](int s, int l) {
        auto it = shownStars.find({s, l});
        return it == shownStars.end() ? 0 : it->second;
    };
    std::pair<int, int> next{j.endStage, j.endLevel};
    bool chosen = false;
    for (int s = 1; s <= stages && !chosen; ++s) {
        const TProfileStagePtr record = p->getProfileStageData(s);
        ASSERT_TRUE(record) << "stage " << s;
        const int levels = record->additionalStart ? questStage(s)->ileAdd : questStage(s)->ile;
        const int won = static_cast<int>(record->levels.count());
        if (won < levels) {
            next = std::make_pair(s, won + 1);
            chosen = true;
        }
    }
    for (int s = 1; s <= stages && !chosen; ++s)
        for (int stars = 0; stars < 3 && !chosen; ++stars)
            for (const auto& l : p->getProfileStageData(s)->levels.toVector())
                if (!chosen && l && shownOf(s, l->id) == stars) {
                    next = std::make_pair(s, l->id);
                    chosen = true;
                }
    EXPECT_TRUE(j.playAtEnd);
    EXPECT_EQ(std::make_pair(j.playedStage, j.playedLevel), next);

    std::cout << summary() << std::endl;
}

// Under the sanitizers the timed mode alone plays (it also takes the
// additional levels): the relaxed one walks the same code a second time at
// several times the cost; the normal build plays both.
#ifdef EMBERWICK_SANITIZED
#define CAMPAIGN_MODES Mode{"timed", "his", 1, true}
#else
#define CAMPAIGN_MODES Mode{"timed", "his", 1, true}, Mode{"relaxed", "her", 0, false}
#endif
INSTANTIATE_TEST_SUITE_P(Modes, CampaignTest, testing::Values(CAMPAIGN_MODES),
                         [](const testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

}  // namespace
