// The park's walkers and its standing children. A walker follows a closed path
// of curved parts for ever, switching between its two frame sets (facing the
// viewer or walking away) and mirroring them by the part it walks; a walker
// with a dog barks now and then.
#pragma once

#include <memory>

#include "platform/List.h"
#include "world/Char.h"

// One part of a walker's path: a quadratic curve from (x1, y1) to (x2, y2)
// bent toward (mx, my).
class TRoutePart {
public:
    virtual ~TRoutePart() = default;

    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, mx = 0, my = 0;
    int side = 0;  // 0 first set, 1 first mirrored, 2 second set, 3 second mirrored
    float scale1 = 0, scale2 = 0;
    float speed = 0;  // progress per unit of delta

    static std::shared_ptr<TRoutePart> CreateRoutePart(int x1, int y1, int x2, int y2, int mx, int my, int side,
                                                       float scale1, float scale2, float speed);
};
using TRoutePartPtr = std::shared_ptr<TRoutePart>;

// A child that stands and plays its frames.
class TChildChar : public TChar {};

class TManChar : public TChar {
public:
    TCharAnimDataPtr ad1, ad2;
    int actMove = 0;
    float scaleMN = 1;
    TRoutePartPtr actRoute;
    platform::TList<TRoutePart> route;  // the part being walked is always the last
    float per = 0;
    int dog = 0;
    int dogTime = 0;

    int update() override;
    // Takes the first part off the path, walks it and puts it back at the end.
    virtual int getNextActRoute();
};
using TManCharPtr = std::shared_ptr<TManChar>;
