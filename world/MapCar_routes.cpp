// The world map's five car routes and its traffic: together the routes make
// one loop road across the town, each starting near where the previous one
// ends. A new car comes every two to four seconds while the map is drawn.
#include "platform/App.h"
#include "platform/Random.h"
#include "world/Mapa.h"

namespace {
// A control point given as this is the segment's midpoint: a straight road at an even pace.
constexpr int kStraight = -2500;
}  // namespace

TCarRoutePartPtr TMapa::CreateRoutePart(int id, int x1, int y1, int x2, int y2, int mx, int my, float speed,
                                        std::vector<int> frames, float startScale, float endScale) {
    auto part = std::make_shared<TCarRoutePart>();
    part->id = id;
    part->x1 = static_cast<float>(x1);
    part->y1 = static_cast<float>(y1);
    part->x2 = static_cast<float>(x2);
    part->y2 = static_cast<float>(y2);
    if (mx == kStraight) {
        mx = x1 + (x2 - x1) / 2;
        my = y1 + (y2 - y1) / 2;
    }
    part->mx = static_cast<float>(mx);
    part->my = static_cast<float>(my);
    part->speed = speed;
    part->frames = std::move(frames);
    part->startScale = startScale;
    part->endScale = endScale;
    return part;
}

// From below the bottom edge up and off the right edge.
int TMapa::setupRoute1() {
    auto r = std::make_shared<TRoute>();
    r->id = 1;
    r->parts.addLast(CreateRoutePart(1, 475, 780, 490, 452, kStraight, 0, 0.002f, {10}, 0.7f, 0.65f));
    r->parts.addLast(CreateRoutePart(2, 490, 452, 505, 437, 496, 439, 0.03f, {9, 8}, 0.65f, 0.6f));
    r->parts.addLast(CreateRoutePart(3, 505, 437, 664, 363, kStraight, 0, 0.005f, {8}, 0.6f, 0.6f));
    r->parts.addLast(CreateRoutePart(4, 664, 363, 694, 359, 680, 358, 0.025f, {8, 7}, 0.6f, 0.6f));
    r->parts.addLast(CreateRoutePart(5, 694, 359, 1060, 355, kStraight, 0, 0.003f, {7}, 0.6f, 0.5f));
    routes.addLast(r);
    return 0;
}

// From beyond the right edge into the far distance, shrinking to nothing.
int TMapa::setupRoute2() {
    auto r = std::make_shared<TRoute>();
    r->id = 2;
    r->parts.addLast(CreateRoutePart(1, 1060, 349, 705, 350, kStraight, 0, 0.002f, {13}, 0.5f, 0.6f));
    r->parts.addLast(CreateRoutePart(2, 705, 350, 670, 341, 687, 350, 0.025f, {13, 12}, 0.6f, 0.6f));
    r->parts.addLast(CreateRoutePart(3, 670, 341, 553, 271, kStraight, 0, 0.005f, {12}, 0.6f, 0.5f));
    r->parts.addLast(CreateRoutePart(4, 553, 271, 557, 243, 545, 263, 0.015f, {12, 11, 10, 9}, 0.5f, 0.5f));
    r->parts.addLast(CreateRoutePart(5, 557, 243, 662, 157, 598, 192, 0.0025f, {9, 8}, 0.5f, 0));
    routes.addLast(r);
    return 0;
}

// Out of the far distance, growing from nothing, and back into the distance on the left.
int TMapa::setupRoute3() {
    auto r = std::make_shared<TRoute>();
    r->id = 3;
    r->parts.addLast(CreateRoutePart(1, 646, 162, 536, 245, 593, 188, 0.002f, {1}, 0, 0.55f));
    r->parts.addLast(CreateRoutePart(2, 536, 245, 435, 299, 508, 270, 0.005f, {1, 0, 0}, 0.55f, 0.65f));
    r->parts.addLast(CreateRoutePart(3, 435, 299, 396, 295, 421, 306, 0.025f, {0, 13, 12}, 0.65f, 0.65f));
    r->parts.addLast(CreateRoutePart(4, 396, 295, 238, 219, kStraight, 0, 0.005f, {12}, 0.65f, 0));
    routes.addLast(r);
    return 0;
}

// Out of the distance on the left, through a sharp bend and off the left edge.
int TMapa::setupRoute4() {
    auto r = std::make_shared<TRoute>();
    r->id = 4;
    r->parts.addLast(CreateRoutePart(1, 243, 225, 395, 311, kStraight, 0, 0.002f, {6}, 0, 0.55f));
    r->parts.addLast(
        CreateRoutePart(2, 395, 311, 389, 333, 405, 320, 0.017f, {6, 5, 4, 3, 2, 1, 0}, 0.55f, 0.6f));
    r->parts.addLast(CreateRoutePart(3, 389, 333, 343, 366, kStraight, 0, 0.01f, {0}, 0.6f, 0.65f));
    r->parts.addLast(CreateRoutePart(4, 343, 366, 311, 376, 330, 370, 0.03f, {0, 13}, 0.65f, 0.6f));
    r->parts.addLast(CreateRoutePart(5, 311, 376, -60, 450, kStraight, 0, 0.0025f, {13}, 0.6f, 0.55f));
    routes.addLast(r);
    return 0;
}

// From beyond the left edge down and off the bottom edge.
int TMapa::setupRoute5() {
    auto r = std::make_shared<TRoute>();
    r->id = 5;
    r->parts.addLast(CreateRoutePart(1, -60, 460, 327, 381, 129, 415, 0.002f, {7}, 0.55f, 0.55f));
    r->parts.addLast(CreateRoutePart(2, 327, 381, 363, 386, 345, 379, 0.017f, {7, 6}, 0.55f, 0.6f));
    r->parts.addLast(CreateRoutePart(3, 363, 386, 458, 433, kStraight, 0, 0.007f, {6}, 0.6f, 0.65f));
    r->parts.addLast(CreateRoutePart(4, 458, 433, 474, 466, 476, 441, 0.017f, {6, 5, 4, 3}, 0.65f, 0.65f));
    r->parts.addLast(CreateRoutePart(5, 474, 466, 458, 790, kStraight, 0, 0.002f, {3}, 0.65f, 0.7f));
    routes.addLast(r);
    return 0;
}

int TMapa::setupCarsRoutes() {
    setupRoute1();
    setupRoute2();
    setupRoute3();
    setupRoute4();
    setupRoute5();
    return 0;
}

TCarPtr TMapa::CreateCar(int typ, const TRoutePtr& route) {
    auto car = std::make_shared<TCar>();
    car->typ = typ;
    car->actRoute = route;
    car->owner = &carsList;
    carsList.addLast(car);
    return car;
}

TRoutePtr TMapa::GetRandomRoute() {
    // Two cars in a row never share a route (the set-up always builds five).
    const int n = routes.count();
    TRoutePtr route;
    do {
        route = routes.at(platform::Rand(1, n));
    } while (route && route->id == lastRoute);
    if (!route) return std::make_shared<TRoute>();
    lastRoute = route->id;
    return route->Copy();
}

TCarPtr TMapa::addNewCar() {
    nextCar = platform::millisecs() + 2000 + 1000 * platform::Rand(0, 2);
    auto route = GetRandomRoute();
    const int typ = platform::Rand(0, TCar::kTypes - 1);
    return CreateCar(typ, route);
}

int TMapa::_prepareCars() {
    if (!carsList.empty()) return 0;
    for (int i = 0; i < 3; i++) addNewCar()->Randomize();
    return 0;
}

int TMapa::_drawCars() {
    if (platform::millisecs() > nextCar) addNewCar();
    // A car whose route has run out leaves the list during this walk; the
    // walk goes on with the cars after it.
    carsList.forEach([](const TCarPtr& car) {
        car->update();
        car->draw();
    });
    return 0;
}
