// Lightning: a bolt is a jagged line of textured segments from one point to
// another, rebuilt with fresh jitter every 40 ms, growing in from its start and,
// once its lifetime is over, going dark from its start towards its end. A run
// strikes a list of chips one after another, each strike two bolts from where
// the previous one ended; a chip goes when its bolts have gone dark.
#pragma once

#include <memory>
#include <vector>

#include "board/Chip.h"
#include "platform/List.h"
#include "play/LGLine.h"

class TLightningBolt {
public:
    virtual ~TLightningBolt() = default;

    std::vector<TLGLinePtr> lines;  // start to end; replaced at every rebuild
    TChipPtr chip;                  // the chip struck, or null
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float odx = 0, ody = 0;
    float _thick = 0;
    float rot = 0;
    float sideRot = 0;  // rot + 90: where points are pushed aside
    int stepTime = 0;   // clock ms of the next rebuild
    float n = 0;        // segments up to this index are lit...
    float e = 0;        // ...unless their index is up to this one (gone dark)
    int _r = 0, _g = 0, _b = 0;
    int red = 0, green = 0, blue = 0;
    float length = 0;
    TLGVectorPtr firstPoint;
    int lifeTime = 0;  // clock ms after which the bolt goes dark

    virtual float CountAlpha(int index);
    virtual int draw();
    virtual int CreateBasicInfo(float x1, float y1, float x2, float y2, int red, int green, int blue);
    virtual int RandomizeMe();
    virtual int CreateInitialization(float thickness, int r, int g, int b);
    virtual int CreateBasicLine(float thickness, int r, int g, int b);

    // The working values of the one build in progress, shared by all bolts.
    static float sway;
    static float jaggedness;
    static std::vector<float> list;
    static std::vector<TLGLinePtr> tab;
    static int i;
    static TLGVectorPtr lastPoint;
    static TLGVectorPtr point;
    static float lastPos, displacement, prevDisplacement, scale, envelope, movePer;
    static int colMove;
};
using TLightningBoltPtr = std::shared_ptr<TLightningBolt>;

// A bolt the caller keeps and draws; lifetime in ms from now.
TLightningBoltPtr CreateLightningBolt(int x1, int y1, int x2, int y2, float thickness, int r, int g, int b,
                                      int lifeTime, const TChipPtr& chip);

class TLightning {
public:
    virtual ~TLightning() = default;

    platform::TList<TChip> chips;  // still to strike, in order; a chip may stand twice
    platform::TList<TLightningBolt> lightnings;
    int startX = 0, startY = 0;    // where the next strike starts
    int timeToNext = 0;            // clock ms from which the next strike may come
    TChipPtr actChip;              // the chip struck last
    int wyn = 0;
    int life = 0;                  // ms each bolt stays lit

    // Strikes the next chip when it is due.
    virtual int update();
    // Runs update, draws the bolts and retires those gone dark with their hit;
    // 1 when no bolt is left (the run is over).
    virtual int draw();
};
using TLightningPtr = std::shared_ptr<TLightning>;

TLightningPtr CreateLightning(int startX, int startY, const platform::TList<TChip>& chips);
