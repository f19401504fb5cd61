// Particles: short-lived sprites of a shared image set, each travelling along a
// quadratic curve while its alpha, scale and rotation pass from start to end
// values. Life is counted on the millisecond clock, never in frames.
//
// A particle lives in one ordered list and removes itself from it when its life
// is over. Owners walk their lists with _drawParticles once a frame; that one
// walk both advances and draws, so whatever draws a list keeps it moving.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/RGB.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TParticle;
using TParticlePtr = std::shared_ptr<TParticle>;
using TParticleList = platform::TList<TParticle>;
using TParticleListPtr = std::shared_ptr<TParticleList>;

class TParticle {
public:
    TParticle() = default;
    virtual ~TParticle() = default;

    float startA = 0;
    float startS = 0;
    float startR = 0;
    float a = 0;
    float da = 0;  // end alpha; with SpecAlphaChange, the alpha at half life
    float s = 0;
    float ds = 0;
    float r = 0;
    float dr = 0;
    int n = 0;  // image index in the set of the particle's type
    TRGBPtr rgb;
    float x = 0;
    float y = 0;
    int blend = 4;
    int startTime = 0;  // clock ms before which the particle neither moves nor shows
    int bornTime = 0;   // clock ms of its first update at or after startTime; 0 until then
    int lifeTime = 1;   // ms, at least 1
    float lifePer = 0;
    float x1 = 0, y1 = 0;
    float x2 = 0, y2 = 0;
    float per = 0;
    float mx = 0, my = 0;
    int _line = 0;  // debug: also draw the start-to-end segment
    std::weak_ptr<TParticleList> list;
    int SpecAlphaChange = 0;

    // The shared image set, indexed by n; loaded from data/particles.dat.
    static std::vector<platform::ImagePtr> img;
    static void setup();

    virtual void _updateTime();
    virtual void _updateAlpha();
    virtual void _updateScale();
    virtual void _updatePosition();  // the rotation step
    virtual void _updateMove();      // the path step
    virtual void update();
    virtual void draw();
    virtual void destroy();

protected:
    // True while the clock is before startTime.
    bool waiting() const;
};

// The default list, and the board's list of plate shards (drawn with the tiles).
extern TParticleListPtr particlesList;
extern TParticleListPtr tilesParticles;

// Loads the image sets of every particle type.
void setupParticles();
// Particles advance while they are drawn; this does nothing.
void _updateParticles(const TParticleListPtr& list = nullptr);
// Advances and draws every particle of the list (null: particlesList), then
// leaves the drawing state white, unrotated, alpha-blended, at scale 1, opaque.
void _drawParticles(const TParticleListPtr& list = nullptr);
// Empties the list (null: particlesList); its particles vanish without a last draw.
void clearParticles(const TParticleListPtr& list = nullptr);
