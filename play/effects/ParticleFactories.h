// Ready-made particle effects: chip bursts, fire, water and earth sparks, gold
// sparkles, blast rings, cloud puffs, plate shards, chain links, rising score
// numbers and captions. Each factory makes its particles, appends them to a
// list (a null list means particlesList) and returns; the particles then look
// after themselves.
//
// Random numbers come from the shared generator in a fixed order per factory,
// so a recorded session replays the same bursts.
#pragma once

#include "framework/gui/RGB.h"
#include "play/effects/Particle.h"
#include "play/effects/PlateParticle.h"
#include "play/effects/TextParticle.h"

// Every property given: image n; start, end and control point of the path;
// colour (null draws white); alpha, scale and rotation from start to end; blend;
// delay and life in ms. A life under 1 ms counts as 1 ms.
TParticlePtr createParticle(int n, float x1, float y1, float x2, float y2, float mx, float my, const TRGBPtr& rgb,
                            float startA, float endA, float startS, float endS, float startR, float endR, int blend,
                            int delay, int lifeTime, const TParticleListPtr& list);

// Burst particles: one particle flying out from (x, y) at a random angle.
TParticlePtr createChipDestroyParticle(int x, int y, const TRGBPtr& rgb, int delay);
TParticlePtr createChipDestroyParticleNOLIGHT(int x, int y, const TRGBPtr& rgb, int delay);
TParticlePtr createChipVanishParticle(int x, int y, const TRGBPtr& rgb, int delay);
TParticlePtr createPowerUpActivateParticle(int x, int y, const TRGBPtr& rgb, int delay);
TParticlePtr createShowDogParticle(int x, int y, int delay);
TParticlePtr createChipDestroyParticle1(int x, int y, const TRGBPtr& rgb, int delay);
TParticlePtr createChipDestroyParticle2(int x, int y, const TRGBPtr& rgb, int delay);
TParticlePtr createChipDestroyParticle3(int x, int y, const TRGBPtr& rgb, int delay);
TParticlePtr createChipDestroyParticle4(int x, int y, const TRGBPtr& rgb, int delay);
TParticlePtr createChipDestroyParticle5(int x, int y, const TRGBPtr& rgb, int delay);
TParticlePtr createChipDestroyParticle6(int x, int y, const TRGBPtr& rgb, int delay);

// Sparks between two points (the second spark rises from the first point only).
TParticlePtr createChipFireParticle(int x1, int y1, int x2, int y2, int delay);
TParticlePtr createChipWaterFireParticle(int x1, int y1, int x2, int y2, int delay);
TParticlePtr createGroundParticle(int x1, int y1, int x2, int y2, int delay, int lifeTime);
TParticlePtr createChipFireParticle2(int x, int y, int x2, int y2, int delay);

// Sparkles, blasts and clouds at one point.
TParticlePtr createGoldParticle(float x, float y);
TParticlePtr createGoldParticle2(float x, float y);
TParticlePtr createGoldParticle3(float x, float y);
TParticlePtr createWaterParticle(float x, float y);
TParticlePtr createBlastParticle(float x, float y, int delay, const TRGBPtr& rgb, const TParticleListPtr& list);
TParticlePtr createReverseBlastParticle(float x, float y, int delay, const TRGBPtr& rgb,
                                        const TParticleListPtr& list);
TParticlePtr createBigBlastParticle(float x, float y, int delay, const TRGBPtr& rgb, const TParticleListPtr& list,
                                    float factor);
TParticlePtr createBigBlastParticle2(float x, float y, int delay, const TRGBPtr& rgb, const TParticleListPtr& list,
                                     float factor);
TParticlePtr createCloudParticle(float x, float y, const TParticleListPtr& list);
TParticlePtr createCloudParticle2(float x, float y, const TParticleListPtr& list);

// 16 shards of a broken plate (types 1, 2) or chest (types 3, 4) around (x, y);
// chest shards go to particlesList, the others to tilesParticles. The tile size
// is not used: the shards lie 12 pixels apart whatever the cell.
void createPlateParticles(int type, float x, float y, float tileW, float tileH);
// Ten links of a freed chain falling from (x, y).
void createChainParticles(float x, float y);

// Numbers and captions.
std::shared_ptr<TScoreParticle> createScoreParticle(int value, float x, float y, const TParticleListPtr& list,
                                                    int delay);
std::shared_ptr<TNumberParticle> createNumberParticle();
std::shared_ptr<TNumberAndTextParticle> createNumberAndTextParticle(int value, int caption, float x, float y,
                                                                    const TParticleListPtr& list);
std::shared_ptr<TNumberAndTextParticle> createNumberAndTextParticle2(int value, int caption, float x, float y,
                                                                     const TParticleListPtr& list);
// Captions 0 to 3 are never shown: null and nothing added.
std::shared_ptr<TTextParticle> createTextParticle(int caption, float x, float y, const TParticleListPtr& list);
