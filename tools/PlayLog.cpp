/*
 * Turns the end of each level into one TPlayLog record and, at saving points, into a keyed file
 * snapshot and an upload request. The level screen gathers a TPlayLogFigures, with
 * playLogFiguresOf supplying the level's and the board's share. createLog copies those figures
 * into a new record appended to playLogList, and savePlayLog later walks that list. playLogOn
 * gates both recording and saving. The upload runs only after startPlayLog has created the sender.
 */
#include "tools/PlayLog.h"

#include "board/ChipData.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "framework/Markers.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "platform/Files.h"
#include "tools/PlaylogSender.h"

platform::TList<TPlayLog> playLogList;
TPlaylogSender* playlogSender = nullptr;

const char* const kPlayLogScript = "/playlogs/corvane/playlog.php";
const char* const kPlayLogHostFile = "data/playlogHost.txt";

// Copies the level's counters and, when the level has a board, each bonus kind's ileRazy in list
// order; match-size counters and screen figures stay zero for the caller to fill.
TPlayLogFigures playLogFiguresOf(const TLevel& level) {
    TPlayLogFigures f;
    f.matchType = level.matchType;
    f.log_iloscPuzzli = level.log_iloscPuzzli;
    f.log_availableChips = level.log_availableChips;
    f.log_tilesToBrake = level.log_tilesToBrake;
    f.log_lastTileBrakeTime = level.log_lastTileBrakeTime;
    f.log_iloscMatchy = level.log_iloscMatchy;
    f.log_zmatchowaneChipsy = level.log_zmatchowaneChipsy;
    f.highestMatch = level.highestMatch;
    f.score = level.score;
    if (level.m3Game)
        level.m3Game->bonusList.forEach([&](const TChipDataPtr& kind) { f.bonusFired.push_back(kind->ileRazy); });
    return f;
}

void createLog(int outcome, const TPlayLogFigures& f) {
    if (playLogOn == 0) return;
    auto r = std::make_shared<TPlayLog>();
    // Ids follow the list's length, so records are numbered from 1 while the list only grows.
    r->id = playLogList.count() + 1;
    r->zaliczony = outcome;
    r->nrLevelu = f.nrLevelu;
    r->nrStageu = f.nrStageu;
    r->byloContinue = f.continueLevel;
    r->matchType = f.matchType;
    r->puzzlesAtLevel = f.log_iloscPuzzli;
    r->availableChips = f.log_availableChips;
    r->tilesToBrake = f.log_tilesToBrake;
    r->lastTileBrakeTime = f.log_lastTileBrakeTime;
    r->iloscMatchy = f.log_iloscMatchy;
    r->biggestmatch = f.highestMatch;
    r->match4 = f.log_matches4;
    r->match5 = f.log_matches5;
    r->match6 = f.log_matches6;
    r->matchMore = f.log_matchesMore;
    // Kinds after the tenth are not recorded.
    for (size_t i = 0; i < f.bonusFired.size() && i < 10; ++i) r->powerUps[i] = f.bonusFired[i];
    r->puzzleChipsPickUptimes = f.listaCzasow;
    r->score = f.score;
    r->levelTime = f.levelTime;
    for (int k = 0; k < 6; ++k) r->howManyBonus[k] = f.bonusUse[k];
    // Mean match size: 30 matched chips over 12 matches gives 2.5, and a level with no matches
    // records -1 instead of dividing by zero.
    r->sredniChain = f.log_iloscMatchy == 0
                         ? -1.0f
                         : static_cast<float>(static_cast<double>(f.log_zmatchowaneChipsy) / f.log_iloscMatchy);
    playLogList.addLast(r);
}

// Every integer is stored as a float; records are numbered by list position from 1, not by their
// id field.
std::unique_ptr<TRCMFile> buildPlayLogSnapshot() {
    std::unique_ptr<TRCMFile> file = createRCMFile();
    auto num = [&](const std::string& key, int value) { file->setFloat(key, static_cast<float>(value), 0); };
    num("playLog::i", playLogList.count());
    int n = 1;
    playLogList.forEach([&](const TPlayLogPtr& r) {
        const std::string p = "playLog::log" + std::to_string(n);
        num(p + "::id", r->id);
        num(p + "::zaliczony", r->zaliczony);
        num(p + "::nrLevelu", r->nrLevelu);
        num(p + "::nrStageu", r->nrStageu);
        num(p + "::levelTime", r->levelTime);
        num(p + "::byloContinue", r->byloContinue);
        file->setString(p + "::matchType", r->matchType, 0);
        num(p + "::puzzlesAtLevel", r->puzzlesAtLevel);
        file->setString(p + "::availableChips", r->availableChips, 0);
        num(p + "::tilesToBrake", r->tilesToBrake);
        num(p + "::lastTileBrakeTime", r->lastTileBrakeTime);
        num(p + "::iloscMatchy", r->iloscMatchy);
        num(p + "::biggestMatch", r->biggestmatch);
        num(p + "::match4", r->match4);
        num(p + "::match5", r->match5);
        num(p + "::match6", r->match6);
        num(p + "::matchMore", r->matchMore);
        for (int i = 0; i < 10; ++i) num(p + "::powerUp" + std::to_string(i + 1), r->powerUps[i]);
        num(p + "::score", r->score);
        int j = 1;
        // Each pick-up time is held as text and converted by rcmIntReading, keyed puzzle_1,
        // puzzle_2 and so on.
        for (const std::string& t : r->puzzleChipsPickUptimes)
            num(p + "::puzzleChipsPickUpTimes::puzzle_" + std::to_string(j++), rcmIntReading(t));
        for (int k = 0; k < 6; ++k) num(p + "::howManyBonus" + std::to_string(k + 1), r->howManyBonus[k]);
        file->setFloat(p + "::sredniChain", r->sredniChain, 0);
        ++n;
    });
    return file;
}

int savePlayLog() {
    if (playLogOn == 0) return 0;
    // Built at every saving point and kept nowhere.
    buildPlayLogSnapshot();
    // The upload needs the playlog-net.txt flag file, at least one record and a sender from
    // startPlayLog.
    if (platform::fileType(bdir + "playlog-net.txt") != platform::PATH_NONE && !playLogList.empty() &&
        playlogSender)
        playlogSender->sendLog();
    return 0;
}

std::string readPlayLogHost(const std::string& root) {
    std::string text;
    // When the host file cannot be read, the host is "".
    if (!platform::readTextFile(root + kPlayLogHostFile, text)) return "";
    // One line: a name must not carry line breaks into the request.
    return trimText(text.substr(0, text.find_first_of("\r\n")));
}

int startPlayLog() {
    if (!playlogSender) playlogSender = new TPlaylogSender();
    const std::string host = readPlayLogHost(bdir);
    playlogSender->init(kPlayLogScript, host, "http://" + host);
    return 0;
}
