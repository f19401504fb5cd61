// The level catalogue's record of one quest level: its file and its star
// thresholds. The catalogue itself (stages, levels, the reader of
// data/stages.dat) lives beside this record once it is built; until then the
// level screen only needs the record's shape.
#pragma once

#include <memory>
#include <string>

class TLevelData {
public:
    virtual ~TLevelData() = default;

    int id = 0;          // entry number within the stage, from 1
    std::string url;     // data root + the file path; empty when the entry names no file
    int score1 = 0;      // star thresholds
    int score2 = 0;
    int score3 = 0;
    int additional = 0;  // 1 for an additional level
};
using TLevelDataPtr = std::shared_ptr<TLevelData>;
