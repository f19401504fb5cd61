/*
 * A walker cycles its route parts, taking each off the front and putting it back at the end. Each
 * frame it picks its set and mirror from the part's side, moves along the quadratic curve and
 * blends its scale. A walker with a dog plays a random bark every seven to eleven seconds.
 */
#include "world/ManChar.h"

#include <string>

#include "framework/DeltaTime.h"
#include "framework/GlobalSnd.h"
#include "platform/App.h"
#include "platform/Random.h"

TRoutePartPtr TRoutePart::CreateRoutePart(int x1, int y1, int x2, int y2, int mx, int my, int side, float scale1,
                                          float scale2, float speed) {
    auto p = std::make_shared<TRoutePart>();
    p->x1 = static_cast<float>(x1);
    p->y1 = static_cast<float>(y1);
    p->x2 = static_cast<float>(x2);
    p->y2 = static_cast<float>(y2);
    p->mx = static_cast<float>(mx);
    p->my = static_cast<float>(my);
    p->side = side;
    p->scale1 = scale1;
    p->scale2 = scale2;
    p->speed = speed;
    return p;
}

int TManChar::getNextActRoute() {
    if (route.empty()) return 0;
    actRoute = route.first();
    route.removeFirst();
    route.addLast(actRoute);
    per = 0;
    actMove = actRoute->side;
    return 0;
}

int TManChar::update() {
    if (!actRoute) getNextActRoute();
    if (!actRoute) return 0;
    // Sides 0 and 1 use ad1, and sides 2 and 3 use ad2; odd sides mirror, so side 3 gives ad2 with
    // scaleMN -1.
    ad = actMove < 2 ? ad1 : ad2;
    scaleMN = (actMove == 1 || actMove == 3) ? -1.0f : 1.0f;
    updateAnim();
    const TRoutePart& r = *actRoute;
    per += r.speed * delta;
    // Clamping to 1 lands the walker exactly on the end point, and the equality test below then
    // starts the next part.
    if (per > 1) per = 1;
    scale = (r.scale1 + (r.scale2 - r.scale1) * per) * scaleMN;
    x = r.x1 + 2 * per * (r.mx - r.x1) + per * per * (r.x2 - 2 * r.mx + r.x1);
    y = r.y1 + 2 * per * (r.my - r.y1) + per * per * (r.y2 - 2 * r.my + r.y1);
    if (per == 1) getNextActRoute();
    const int now = platform::millisecs();
    if (dog == 1 && now > dogTime) {
        dogTime = now + (platform::Rand(1, 5) + 6) * 1000;
        globalSnd.playMySound("dog-" + std::to_string(platform::Rand(1, 4)), 1);
    }
    return 0;
}
