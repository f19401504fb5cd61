/*
 * Makes lightning points and segments, and draws a segment as an end cap plus a middle piece, both
 * rotated about p1. Direction and length are worked out once in CreateLGLine, so moving the points
 * later shifts where a segment starts but not its angle or length. LGSetup loads the images that
 * every draw uses.
 */
#include "play/LGLine.h"

#include <cmath>

#include "framework/Degrees.h"
#include "framework/DeltaTime.h"
#include "play/ReportedImage.h"

platform::ImagePtr TLGLine::img[3];
float TLGLine::pomA = 0;

int TLGVector::Move(float angle, float distance) {
    x += cosD(angle) * distance;
    y += sinD(angle) * distance;
    return 0;
}

TLGVectorPtr CreateLGVector(int x, int y) {
    auto v = std::make_shared<TLGVector>();
    v->x = static_cast<float>(x);
    v->y = static_cast<float>(y);
    return v;
}

TLGLinePtr CreateLGLine(const TLGVectorPtr& p1, const TLGVectorPtr& p2, float thickness, int r, int g, int b) {
    auto l = std::make_shared<TLGLine>();
    l->p1 = p1;
    l->p2 = p2;
    l->thick = thickness;
    l->r = r;
    l->g = g;
    l->b = b;
    // Without both points the offset stays 0, giving angle 0 and length 0.
    if (p1 && p2) {
        l->odx = p2->x - p1->x;
        l->ody = p2->y - p1->y;
    }
    // Example: p1 (0,0) and p2 (3,4) give rot ≈ 53.13° and odl 5.
    l->rot = std::atan2(l->ody, l->odx) * (180.0f / 3.14159265358979f);
    l->odl = std::sqrt(l->odx * l->odx + l->ody * l->ody);
    return l;
}

int TLGLine::draw() {
    // Alpha moves 0.2 × delta per call toward da and stops on it; going from 0 to 1 at delta 1
    // takes five draws.
    if (a < da) {
        a += 0.2f * delta;
        if (a > da) a = da;
    } else if (a > da) {
        a -= 0.2f * delta;
        if (a < da) a = da;
    }
    pomA = platform::getAlpha();
    platform::setColor(r, g, b);
    platform::setScale(thick, thick);
    platform::setRotation(0);
    platform::setAlpha(a * pomA);
    platform::setRotation(rot);
    const float x = p1 ? p1->x : 0, y = p1 ? p1->y : 0;
    platform::drawImage(img[0], x, y);
    platform::setScale(odl, thick);
    platform::drawImage(img[1], x, y);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::setAlpha(pomA);
    return 0;
}

int LGSetup(const std::string& path0, const std::string& path1, const std::string& path2) {
    TLGLine::img[0] = loadReportedImage(path0);
    TLGLine::img[1] = loadReportedImage(path1);
    TLGLine::img[2] = loadReportedImage(path2);
    const int h0 = platform::imageHeight(TLGLine::img[0]);
    // With image 0's handle on its right edge, the cap ends at p1 and lies behind it; the middle
    // pieces start at p1 and run forward.
    platform::setHandle(TLGLine::img[0], static_cast<float>(platform::imageWidth(TLGLine::img[0]) - 1),
                        static_cast<float>(h0 / 2));
    platform::setHandle(TLGLine::img[1], 0, static_cast<float>(h0 / 2));
    platform::setHandle(TLGLine::img[2], 0, static_cast<float>(h0 / 2));
    return 0;
}
