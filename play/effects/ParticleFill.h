// Shared by the particle factories: fills a particle of any type and appends
// it to its list.
#pragma once

#include "platform/App.h"
#include "play/effects/Particle.h"

struct ParticleLook {
    float startA, endA;
    float startS, endS;
    float startR, endR;
    int blend;
};

// startTime is the clock plus the delay; the current values start at the start
// values; a null list means particlesList.
inline void fillParticle(TParticle& p, int n, float x1, float y1, float x2, float y2, float mx, float my,
                         const TRGBPtr& rgb, const ParticleLook& look, int delay, int lifeTime) {
    p.n = n;
    p.x1 = p.x = x1;
    p.y1 = p.y = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.mx = mx;
    p.my = my;
    p.rgb = rgb;
    p.a = p.startA = look.startA;
    p.da = look.endA;
    p.s = p.startS = look.startS;
    p.ds = look.endS;
    p.r = p.startR = look.startR;
    p.dr = look.endR;
    p.blend = look.blend;
    p.startTime = platform::millisecs() + delay;
    // A life under 1 ms would divide by zero in the time step.
    p.lifeTime = lifeTime < 1 ? 1 : lifeTime;
}

inline void appendParticle(const TParticlePtr& p, const TParticleListPtr& list) {
    TParticleListPtr l = list ? list : particlesList;
    p->list = l;
    if (l) l->addLast(p);
}
