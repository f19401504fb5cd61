// One level as the board plays it: the grid of cells, the border round it, the
// kinds it allows, where chips enter, its time, score, stars, charges and
// counters, its background and its place on the screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BackGround.h"
#include "board/ChipData.h"
#include "board/M3Frame.h"
#include "board/M3Settings.h"
#include "board/Tile.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TDim;
class TM3Game;
class TRCMFile;

class TLevel : public std::enable_shared_from_this<TLevel> {
public:
    TLevel();
    virtual ~TLevel();

    platform::TList<TChipData> availableChips;
    platform::TList<TChipData> availableBonus;
    platform::TList<TDim> chipCreators;  // x the row, y the column
    std::string matchType = "SWAP";
    std::shared_ptr<TM3Settings> settings;
    TM3Game* m3Game = nullptr;
    std::shared_ptr<TBackGround> backGround;
    platform::ImagePtr backImg;
    int rows = 0;
    int cols = 0;
    std::vector<std::vector<TTilePtr>> tile;    // [rows][cols], a cell at every position
    std::vector<std::vector<TM3FramePtr>> ramka;  // [rows + 2][cols + 2], empty until built
    int tilesCount = 0;
    int highestMatch = 0;
    int nextChangeTime = 0;
    int coinsCollected = 0;
    int powerUpId[6] = {0, 0, 0, 0, 0, 0};
    int powerUp[6] = {0, 0, 0, 0, 0, 0};
    int zasob[4] = {0, 0, 0, 0};
    int zebranie[4] = {0, 0, 0, 0};
    platform::TList<TDim> goals;
    int czas = 0;
    int maxCzas = 0;
    int score = 0;
    int stars = 0;
    int cashCollected = 0;
    int puzzles = 0;
    float lx = 0;
    float ly = 0;
    float sx = 0;
    float sy = 0;
    float w = 0;
    float h = 0;
    int collect = 0;
    int saPuzzle = 0;
    int pomPuzzleCount = 0;
    int noPuzzleChip = 0;
    int log_iloscMatchy = 0;
    int log_zmatchowaneChipsy = 0;
    int log_iloscPuzzli = 0;
    std::string log_availableChips;
    int log_tilesToBrake = 0;
    int log_lastTileBrakeTime = 0;

    static int maxPowerUp[6];
    static const float waitForChangeTime;

    // The cell at [r, c], or null outside the grid.
    TTilePtr getTile(int r, int c) const;
    TM3FramePtr getFrame(int i, int j) const;

    virtual int getLevelWidth();
    virtual int getLevelHeight();
    virtual int isChip(int id);
    virtual int thereIsNoPuzzleChip();
    virtual int allTilesAre(int kind);
    virtual int fillLevel(int id);
    virtual int tileBelowIsEmpty(int row, int col);
    virtual int createEmptyTilesTab();
    virtual int shutDown();
    virtual int CountStars();
    virtual int countDims();
    virtual int setPosition(float x, float y);

    // Writer steps (level file).
    virtual int _saveLevelStandards(TRCMFile& f);
    virtual int _saveLevelResources(TRCMFile& f);
    virtual int _saveLevelAvailables(TRCMFile& f);
    virtual int _saveLevelTiles(TRCMFile& f);
    virtual int _saveLevelChains(TRCMFile& f);
    virtual int _saveLevelChips(TRCMFile& f);
    virtual int _saveLevelChests(TRCMFile& f);
    virtual int _saveLevelChipCreators(TRCMFile& f);
    virtual int _saveLevelGoals(TRCMFile& f);
    virtual int _saveLevelFrame(TRCMFile& f);
    virtual int CreateCreatorsList();

    // Border builder.
    virtual std::vector<std::vector<TM3FramePtr>> CreateFramesTab();
    virtual int HaveFrame(int i, int j, int id);
    virtual int HavePlantFrame(int i, int j);
    virtual int CreateLevelFrames();
    virtual std::shared_ptr<platform::TList<TM3FrameData>> CreateTileFramesList(int i, int j);
    virtual int setDirectedFrameInnerCorDouble2(platform::TList<TM3FrameData>& list, int i, int j);
    virtual int setDirectedFrameInnerCorDouble1(platform::TList<TM3FrameData>& list, int i, int j);
    virtual int isTileFree(int r, int c);
    virtual int isTileOcc(int i, int j);
    virtual int setDirectedFrameCor(platform::TList<TM3FrameData>& list, int i, int j, int dx, int dy);
    virtual int setDirectedFrameInnerCor(platform::TList<TM3FrameData>& list, int i, int j, int dx, int dy);
    virtual int setDirectedFrame(platform::TList<TM3FrameData>& list, int i, int j, int dx, int dy);
    virtual int createFrameDims();

    // Writes the whole level file at path, in the writer's order.
    virtual int save(const std::string& path);
    // The same into a file object (the path-taking save writes it out).
    virtual int saveTo(TRCMFile& f);
    virtual int checkIfPuzzles();
    virtual int setBackGround(int id);
    virtual int setGlobalAlpha(float alpha);
    virtual int setFrameAlpha(float alpha);
    // Loads the chosen background's picture. A failed load is reported once
    // per level; later calls (the board's draw retries while no picture is
    // there) stay silent, and a level without a background record loads nothing.
    virtual int loadBackGround();
    virtual int moveChipsUp(const TTilePtr& cell);
    // The board's swap-type match at a cell: its size, or 0.
    virtual int _isMatch(const TTilePtr& cell);

    static int SetupPowerUps();

    // Set once the background picture failed to load and was reported.
    bool backImgFailed = false;

private:
    bool holdsTile(int i, int j) const;
    bool addFrameKind(platform::TList<TM3FrameData>& list, const TM3FrameDataPtr& kind);
};

using TLevelPtr = std::shared_ptr<TLevel>;

// A blank editor level of plain cells with background 18 on the given board.
TLevelPtr createNewLevel(int rows, int cols, TM3Game* board);
