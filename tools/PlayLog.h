// The play-log recorder. With playLog.txt in the data folder at start-up,
// every level that ends (won, lost, restarted or left from the in-level menu)
// adds one record to playLogList; at every saving point savePlayLog builds the
// group::entry snapshot of them all and, with playlog-net.txt present, has the
// sender post them. Without playLog.txt nothing is recorded, built or sent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/List.h"

class TLevel;
class TM3Game;
class TPlaylogSender;
class TRCMFile;

// Outcomes of a level, as recorded.
enum PlayLogOutcome : int { PLAYLOG_WON = 1, PLAYLOG_LOST = 0, PLAYLOG_RESTARTED = -2, PLAYLOG_LEFT = -1 };

class TPlayLog {
public:
    int id = 0;
    int nrLevelu = 0;
    int nrStageu = 0;
    std::string matchType;
    int puzzlesAtLevel = 0;
    std::string availableChips;
    int tilesToBrake = 0;
    int lastTileBrakeTime = 0;
    int byloContinue = 0;
    int iloscMatchy = 0;
    int biggestmatch = 0;
    int match4 = 0;
    int match5 = 0;
    int match6 = 0;
    int matchMore = 0;
    int powerUps[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    int score = 0;
    std::vector<std::string> puzzleChipsPickUptimes;
    int levelTime = 0;
    int howManyBonus[6] = {0, 0, 0, 0, 0, 0};
    int zaliczony = 0;
    float sredniChain = 0.0f;
};
using TPlayLogPtr = std::shared_ptr<TPlayLog>;

// What a record copies when a level ends: the figures that the profile, the
// level, the board and the level screen hold at that moment. The level screen
// fills it (playLogFiguresOf takes the level's and the board's own) and hands
// it to createLog.
struct TPlayLogFigures {
    // the active profile
    int nrLevelu = 0;
    int nrStageu = 0;
    // the level
    std::string matchType;
    int log_iloscPuzzli = 0;
    std::string log_availableChips;
    int log_tilesToBrake = 0;
    int log_lastTileBrakeTime = 0;
    int log_iloscMatchy = 0;
    int log_zmatchowaneChipsy = 0;
    int highestMatch = 0;
    int score = 0;
    // the board
    int log_matches4 = 0;
    int log_matches5 = 0;
    int log_matches6 = 0;
    int log_matchesMore = 0;
    std::vector<int> bonusFired;  // ileRazy of the board's bonus kinds, in list order
    // the level screen
    int continueLevel = 0;
    int levelTime = 0;
    std::vector<std::string> listaCzasow;
    int bonusUse[6] = {0, 0, 0, 0, 0, 0};
};

// The level's own figures and its board's bonus kinds (the board's match-size
// counters, the profile's and the screen's figures are the caller's).
TPlayLogFigures playLogFiguresOf(const TLevel& level);

extern platform::TList<TPlayLog> playLogList;
extern TPlaylogSender* playlogSender;

// The upload script's path on the play-log server.
extern const char* const kPlayLogScript;
// The setting file of the server's host name, in the data folder.
extern const char* const kPlayLogHostFile;

// Appends one record for a level that has just ended, when recording is on.
void createLog(int outcome, const TPlayLogFigures& figures);
// The snapshot of every record: "playLog::i" and playLog::log<n>::<field>.
std::unique_ptr<TRCMFile> buildPlayLogSnapshot();
// The saving point's step: snapshot and, with playlog-net.txt and records,
// the upload. Returns 0.
int savePlayLog();
// The host name setting: the first line of the data folder's setting file,
// trimmed; "" without one.
std::string readPlayLogHost(const std::string& root);
// Start-up: creates and initialises the sender (the list exists already).
// Returns 0.
int startPlayLog();
