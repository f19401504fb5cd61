// The board. This part holds its catalogues: the chip, bonus, tile and border
// piece kinds, the settings and the selection strip, with their loaders and the
// lookups by id. The rules and passes of play grow on this class.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/ChipData.h"
#include "board/M3FrameData.h"
#include "board/M3Settings.h"
#include "board/TileData.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TLevel;
class TTile;

class TM3Game {
public:
    virtual ~TM3Game() = default;

    int matchType = 0;  // 0 SWAP, 1 CHAIN, 2 GROUP
    std::shared_ptr<TLevel> level;
    std::shared_ptr<TM3Settings> settings;
    platform::TList<TTileData> tilesList;
    platform::TList<TChipData> chipsList;
    platform::TList<TChipData> bonusList;
    platform::TList<TM3FrameData> frameList;
    std::vector<std::string> bonusyByType;  // distinct upper-cased bonus types, in list order
    platform::ImagePtr chestImg[2];
    platform::ImagePtr linia;
    std::shared_ptr<TTile> overTile;
    platform::ImagePtr overImg;
    float overImgF = 0;
    int maxOverImgF = 0;
    float overImgAnimSpeed = 0;
    // Bonus chips on the board as of the latest frame (set by the board's pass).
    int isCrossFire = 0;
    int isBomb = 0;
    int isCrossFire2 = 0;
    int isBomb2 = 0;

    // Loaders: each takes the path as given (no data root added) and replaces its catalogue.
    virtual int loadChips(const std::string& path);
    virtual int loadBonusChips(const std::string& path);
    virtual int loadTiles(const std::string& path);
    virtual int loadTileSet(int flag);
    virtual int rebuildTiles();
    virtual int loadFrame(const std::string& path);
    virtual int loadBackGrounds(const std::string& path);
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
};
