// The lightning's building blocks: points and textured segments. A bolt is a
// chain of segments that share their points, one segment's end being the
// next one's start; three line images are shared by every segment.
#pragma once

#include <memory>
#include <string>

#include "platform/Graphics.h"

class TLGVector {
public:
    virtual ~TLGVector() = default;
    float x = 0;
    float y = 0;
    // Moves the point `distance` pixels in direction `angle` (degrees).
    virtual int Move(float angle, float distance);
};
using TLGVectorPtr = std::shared_ptr<TLGVector>;

TLGVectorPtr CreateLGVector(int x, int y);

class TLGLine {
public:
    virtual ~TLGLine() = default;
    TLGVectorPtr p1;
    TLGVectorPtr p2;
    float thick = 0;
    float odx = 0, ody = 0;  // p2 - p1 when made
    float rot = 0;           // direction, degrees
    float odl = 0;           // length, pixels
    float a = 0, da = 0;     // alpha and its target
    int r = 0, g = 0, b = 0;

    // The cap before the segment, then the middle piece stretched along it,
    // at the segment's alpha times the alpha in force, which is restored.
    virtual int draw();

    // 0: the bolt's end, handle at its right edge; 1 and 2: middle pieces,
    // handle at their left edge; all at half the end piece's height.
    static platform::ImagePtr img[3];
    static float pomA;  // the alpha in force when the last segment began drawing
};
using TLGLinePtr = std::shared_ptr<TLGLine>;

TLGLinePtr CreateLGLine(const TLGVectorPtr& p1, const TLGVectorPtr& p2, float thickness, int r, int g, int b);

// Loads the three line images (paths as given) and sets their handles.
int LGSetup(const std::string& path0, const std::string& path1, const std::string& path2);
