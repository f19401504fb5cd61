// The little cars that drive the world map's roads. A route is a chain of road
// segments, each a quadratic curve from a start to an end point bent towards a
// control point, with the car's scale growing or shrinking for perspective and
// the car's picture (one of 14 headings) changing along it. A car drives its
// own copy of a route, taking segments off its front, and leaves the map's
// list when the route runs out. Decoration only: nothing reads the cars.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/Graphics.h"
#include "platform/List.h"

class TCarRoutePart {
public:
    virtual ~TCarRoutePart() = default;

    float x1 = 0, y1 = 0;  // start
    float x2 = 0, y2 = 0;  // end
    float mx = 0, my = 0;  // control point
    float speed = 0;       // progress per unit of delta
    float startScale = 0, endScale = 0;
    std::vector<int> frames;  // headings shown along the segment, each for an equal share
    int id = 0;               // number within its route, from 1
};
using TCarRoutePartPtr = std::shared_ptr<TCarRoutePart>;

class TRoute {
public:
    virtual ~TRoute() = default;

    int id = 0;
    platform::TList<TCarRoutePart> parts;  // in driving order

    // A route of the same id holding the same segment objects in a list of its own.
    virtual std::shared_ptr<TRoute> Copy() const;
};
using TRoutePtr = std::shared_ptr<TRoute>;

class TCar {
public:
    virtual ~TCar() = default;

    static constexpr int kTypes = 7;
    static constexpr int kHeadings = 14;
    // [type][heading]; heading numbers turn counter-clockwise on the screen:
    // 3 down, 7 right, 10 up, 13 left, 0 and 1 down and to the left.
    static std::array<std::array<platform::ImagePtr, kHeadings>, kTypes> img;

    int typ = 0;
    int dir = 0;  // heading shown
    float x = 0, y = 0;
    float scale = 1;
    float per = 0;  // progress along actPart
    TCarRoutePartPtr actPart;
    TRoutePtr actRoute;  // the car's own copy, consumed from the front
    int bylo = 0;        // 1 once the car has passed the end of actPart
    // The list the car drives in; it takes itself out when its route ends.
    platform::TList<TCar>* owner = nullptr;

    // A fresh car placed part-way along its route, away from the segment of
    // another car on the same route where it can.
    virtual int Randomize();
    virtual int draw();
    // One frame of driving.
    virtual int update();
    // The next segment off the route's front, or out of the list when none is left.
    virtual int getNextRoute();
};
using TCarPtr = std::shared_ptr<TCar>;

// The point at progress p of the curve from a through control m to b.
float quadPoint(float a, float m, float b, float p);
