// The board: its catalogues (chip, bonus, tile and border piece kinds, the
// settings, the selection strip), the bound level, and the passes that run a
// level frame by frame (cells, chip events, falls, pointer, flashes) and draw
// it in layers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/Chip.h"
#include "board/ChipData.h"
#include "board/M3Para.h"
#include "board/M3FrameData.h"
#include "board/M3Settings.h"
#include "board/TileData.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TChipFantom;
class TDim;
class TLevel;
class TTile;

class TM3Game {
public:
    virtual ~TM3Game() = default;

    platform::ImagePtr linia;
    platform::ImagePtr imagePoint;
    platform::ImagePtr chestImg[2];
    platform::TList<TChipData> chipsList;
    platform::TList<TTileData> tilesList;
    platform::TList<TPara> swapsList;
    platform::TList<TChipData> bonusList;
    platform::TList<TM3Para> listaPar;
    platform::TList<TM3FrameData> frameList;
    std::vector<std::string> bonusyByType;  // distinct upper-cased bonus types, in list order
    platform::TList<TTile> CreatorsList;
    std::shared_ptr<TM3Settings> settings;
    int matchType = 0;  // 0 SWAP, 1 CHAIN, 2 GROUP
    int swapsCount = 0;
    int nextCoin = 0;
    unsigned playedFrames = 0;  // frames the board has been updated in
    std::shared_ptr<TLevel> level;
    std::shared_ptr<TTile> overTile;
    std::shared_ptr<TTile> overTilePom;
    std::shared_ptr<TTile> pickedTile;
    std::shared_ptr<TTile> overTileAnyWithChips;
    std::shared_ptr<TTile> overTileAny;
    int matcheSamoistne = 0;
    int matcheDzwieki = 0;
    std::shared_ptr<TTile> _overTile;
    platform::ImagePtr overImg;
    float overImgF = 0;
    float maxOverImgF = 0;
    float overImgAnimSpeed = 0;
    float rAlpha = 0;
    float dRAlpha = 0;
    std::shared_ptr<TTile> _lastOver;
    int mx = 0;
    int my = 0;
    platform::TList<TChip> zaznaczone;
    TChipPtr _lastAdded;
    TChipPtr _lastChip;
    int puzzles = 0;
    int tilesToCollect = 0;
    int blyskTime = 0;
    float blyskA = 0;
    float dBlyskA = 0;
    int blyski = 0;
    int _isAnyBonus = 0;
    int poblyskTime = 0;
    std::shared_ptr<TDim> swapDim;
    std::shared_ptr<TTile> swapTile;
    // Bonus chips on the board as of the latest frame (set by the chip-event pass).
    int isBomb = 0;
    int isCrossFire = 0;
    int isBomb2 = 0;
    int isCrossFire2 = 0;
    int log_matches4 = 0;
    int log_matches5 = 0;
    int log_matches6 = 0;
    int log_matchesMore = 0;
    int bylOstatniTiles = 0;
    int noClick = 0;
    std::shared_ptr<TTile> myNextCoinRandomTile;
    int ileile = 0;
    int isChest = 0;

    // Loaders: each takes the path as given (no data root added) and replaces its catalogue.
    virtual int loadChips(const std::string& path);
    virtual int loadBonusChips(const std::string& path);
    virtual int loadTiles(const std::string& path);
    virtual int loadTileSet(int flag);
    virtual int rebuildTiles();
    virtual int loadFrame(const std::string& path);
    virtual int loadBackGrounds(const std::string& path);
    // A settings file whose cell size or speeds are not above 0 is reported:
    // chips would not move or cells would lie on one another.
    virtual int loadSettings(const std::string& path);
    virtual int loadOverImg(const std::string& path, int rows, int cols);

    // Lookups: the first record in catalogue order, or null.
    TChipDataPtr getChipData(int id) const;
    TChipDataPtr getBonusChipData(int id) const;
    TTileDataPtr getTileData(int id) const;
    TM3FrameDataPtr getFrameData(int id) const;
    TM3FrameDataPtr getFrameDataByDir(int dx, int dy, const std::string& typ) const;

    int isBonusType(const std::string& name) const;
    int isBonusType2(const std::string& name) const;

    // Binding a level and the frame driver.
    virtual int setLevel(const std::shared_ptr<TLevel>& lvl);
    virtual std::shared_ptr<TTile> update();
    virtual int draw();
    virtual int controlGame(int blocked);
    virtual int setLevelPosition(float x, float y);

    // Cells, pointer and flashes.
    virtual std::shared_ptr<TTile> _updateTiles();
    virtual int _updateTileOver();
    virtual int _updateTileOver_EDITOR(int ignored);
    virtual std::shared_ptr<TTile> _updateTileOver_BEZWZGLEDNIE();
    virtual std::shared_ptr<TTile> _updateTileOver_BEZWZGLEDNIE2();
    virtual int _updateOverAnim();
    virtual int _updateFrameAlpha();
    virtual int _updateBlysk();
    virtual int _updatePoblysk();
    virtual int startPoblysk();
    virtual int cleanUpFlashes();
    virtual int _nothingIsHappening();
    int rawRand(int a, int b, int c, int d);

    // Queries and random picks.
    platform::TList<TChip> getAllChips();
    platform::TList<TChip> getAllChipsLikeThisById(int id);
    std::shared_ptr<TDim> getBonusTypeDim(const std::string& type);
    std::shared_ptr<TDim> getChainDim(int chainLevel);
    std::shared_ptr<TDim> getPuzzleDim();
    std::string getRandomBonusType();
    platform::TList<TChip> getRandomChips(int n);
    platform::TList<TChip> getRandomChipsWithout(int n, const TChipDataPtr& kind);
    TChipPtr getRandomChip();
    TChipPtr getRandomChip2();
    TChipPtr getRandomChipEditor();
    TChipDataPtr getRandomBonus();
    TChipDataPtr getRandomBonus1();
    platform::TList<TChip> getRandomChipsByDim(int a, int b);
    std::shared_ptr<TDim> getTilesVector(const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b);
    int getKierunek(const TDim& v);
    std::shared_ptr<TTile> getTileByMousePosition();
    std::shared_ptr<TTile> getChipByPositionVector(const std::shared_ptr<TTile>& cell, int dc, int dr);
    TChipPtr getLastAddedChip();
    TChipPtr getLastBeforeAddedChip();
    // The finders' answers for a cell (group, chain, short chain, swap runs),
    // each a new list.
    virtual std::shared_ptr<platform::TList<TChip>> getMatchedChips(const std::shared_ptr<TTile>& cell);
    virtual std::shared_ptr<platform::TList<TChip>> getMatchedChipsChain(const std::shared_ptr<TTile>& cell);
    virtual std::shared_ptr<platform::TList<TChip>> getMatchedChipsChainSmall(const std::shared_ptr<TTile>& cell);
    virtual std::shared_ptr<platform::TList<TChip>> getMatchedChipsSwap(const std::shared_ptr<TTile>& cell);

    // Coins.
    virtual int ResetCoin();
    virtual int RandomNextCoinTile();
    platform::TList<TChip> getAllChipsForCoin();
    virtual int GiveRandomCoin();

    // Falls.
    virtual int _updateTileChip();
    virtual int _updateChipFall();
    virtual int _updateChipSIDEFall();
    virtual int fallChip(int r, int c);
    virtual int sideFallChip(int r, int c, int d);
    int _chipMayFallDown(int r, int c, int ignored);
    int _chipMayFallDownMore(int r, int c);
    int _chipMaySideFallDown(int r, int c);
    int _chipColumnFree(int c);
    int _chipIsFreeUp(int r, int c);
    int _chipIsFree(int r, int c);
    int _chipAboveIsOk(int r, int c);
    int _chipIsFreeUpSide(int r, int c);
    int _chipIsFreeOnSide(int r, int c);
    int _tileIsFreeUbove(int r, int c);
    int _tileIsEmpty(int r, int c);
    int _chipIsAbleToSideFall(int r, int c);
    int _chipIsChained(int r, int c);
    int _chipsMayFallChecking();

    // Drawing layers.
    virtual int drawEDITOR();
    virtual int _drawBackGround();
    virtual int _drawTiles();
    virtual int _drawChipsGroup();
    virtual int _drawChips();
    virtual int _drawChests();
    virtual int _drawLightened(platform::TList<TChip>& list);
    virtual int _drawChips_EDITOR();
    virtual int _drawLevelChains();
    virtual int _drawOverImg();
    virtual int _drawOverChips();
    virtual int _drawRamka();
    virtual int _drawDebug();
    virtual int drawBack();
    virtual int drawDebug();
    virtual int drawMyPoint(float x, float y);

    // Swap-type matches: resolving the runs through a cell (counters, coin,
    // destruction or a bonus chip, the spontaneous bonus), and what the
    // tutorial asks about bonus chips on the board.
    int _____CHECKING____();
    virtual int _isMatch(const std::shared_ptr<TTile>& cell);
    virtual int _isLandedMatch(const std::shared_ptr<TTile>& cell);
    virtual int _moveFantomsToOne(const platform::TList<TChipFantom>& fantoms, const std::shared_ptr<TTile>& cell);
    int isAnyBonus();
    int isBonus(int id);

    // Swap input and the exchanges in flight.
    virtual int _isSwap(const TChipPtr& chip);
    virtual int _removePair(const TChipPtr& chip);
    virtual int _updateTileSwaps();
    virtual int clickTile(const std::shared_ptr<TTile>& t);
    int _chipsMayBeSwaped(const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b);
    virtual int swapChips(const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b);
    virtual int reverse(const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b);
    int _swapForMoment(const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b);
    int _canSwap(const std::shared_ptr<TTile>& a, const std::shared_ptr<TTile>& b);

    // Moves left and the best move, for the level screen's hint and the tutorial.
    int _MatchLeft_SWAP_short();
    int _MatchLeft_CLICK_short();
    int _MatchLeft_CHAIN_short();
    int _MatchLeft_short();
    std::shared_ptr<TMatchInfo> _noMatchLeft_SWAP();
    std::shared_ptr<TMatchInfo> _noMatchLeft_CLICK();
    std::shared_ptr<TMatchInfo> _noMatchLeft_CHAIN();
    std::shared_ptr<TMatchInfo> _noMatchLeft();
    // The positions of the best swap's two cells; null when no swap is left.
    std::shared_ptr<TM3Para> getMatchPair();
    std::shared_ptr<TDim> getBonusDim(int id);

    // Bonus chips made on chips already on the board.
    int createBonusOnChip(const TChipPtr& chip, const TChipDataPtr& kind, int flag);
    int createBonus();
    int createBonus1();
    platform::TList<TChip> createChipsList2();

    // Chains, groups, shuffles and board-wide effects are rules of their own;
    // the frame driver and the cells call them through these. The shuffle
    // pairs and the board-wide effects do nothing until those rules are in.
    virtual int _updatePary();
    virtual int _updateChipsGroup();
    virtual int _drawChain();
    virtual int _drawPaires();
    virtual int _control_SWAP();
    virtual int _control_CHAIN();
    virtual int _control_CLICK();
    virtual int BOMB(int r, int c, int power);
    virtual int CROSS_HORIZONTAL(int r, int c, int power);
    virtual int CROSS_VERTICAL(int r, int c, int power);
    virtual int CROSS_FAKE(const std::shared_ptr<TTile>& cell);
    virtual int SHUFFLE(int pairs);
    virtual int SUCK(int r, int c, int power);
    virtual int ROTATE(int r, int c, int power);

    // The chain type: which chip of a cell may be drawn into the chain, the
    // neighbour rule and the straight run that catches a pointer moving fast
    // along a row or column, and the chain's line.
    TChipPtr _chipInTile(const std::shared_ptr<TTile>& tile);
    int _canAddToChain(const std::shared_ptr<TTile>& from, const std::shared_ptr<TTile>& to);
    std::shared_ptr<platform::TList<TChip>> _canAddToChain2(const std::shared_ptr<TTile>& from,
                                                             const std::shared_ptr<TTile>& to);
    virtual int drawMyLine(float x1, float y1, float x2, float y2, float a);
    int isChain(int chainLevel);
    // The group type: a list of chips cleared as one match.
    int matchTilesList(const platform::TList<TChip>& list);

    // Board-wide bonus effects: each visits its cells once, in a fixed order,
    // and schedules what happens to them (a delayed destroy, a shake, a flight,
    // a tile burst, a chest or chain hit, a coin payout).
    virtual int CROSS(int r, int c, int delay, int burstKind);
    virtual int CROSS2(int r, int c, int delay);
    virtual int ROTATE_TILE(int x, int y, int r, int c, int delay);
    // The shuffle's candidates (chips already flying in a pair are left out)
    // and its random pairs; the pairs leave the given list.
    platform::TList<TChip> createChipsList();
    platform::TList<TM3Para> createChipsRandomPaires(platform::TList<TChip>& list, int pairs);
    // Power-up actions by position, by kind and at random; the two that act
    // around a given cell do nothing when the cell holds no chip.
    TChipPtr getChipByPos(int r, int c);
    platform::TList<TChip> getChipsSQR(int r, int c, int radius);
    platform::TList<TChip> getAllChipsLikeThis(const TChipDataPtr& kind);
    int destroyChipsLikeThisOne(const std::shared_ptr<TTile>& cell, int level);
    int changeChipsOnThisOne(const std::shared_ptr<TTile>& cell, int radius);
    int destroyRandomChips(int level);
    int SHAKE_CHIPS(int r, int c, int delay, int rings);

    // The cell at (r, c) of the bound level, or null.
    std::shared_ptr<TTile> cellAt(int r, int c) const;
    int rows() const;
    int cols() const;
};
