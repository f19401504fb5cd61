// A bonus chip firing: its sound and particles by kind id and level, then the
// board's effect around its cell. The effects destroy other bonus chips, which
// fire in turn: effects chain.
#include <cmath>
#include <string>

#include "board/BoardLinks.h"
#include "board/Chip.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/Degrees.h"
#include "framework/GlobalSnd.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "platform/Random.h"
#include "platform/Report.h"

namespace {

// The level 1..3 of a kind id within the first id of its family, else 0.
int levelOf(int id, int first) { return (id >= first && id <= first + 2) ? id - first + 1 : 0; }

TRGBPtr white() { return createRGB(255, 255, 255); }

// One ring of the crossfire: particles thrown straight outward all round.
void crossfireRing(float x, float y, int step, int R0, int d0, int jitter) {
    // Because the test is a <= 360, both 0 and 360 are thrown. A step of 3 therefore gives 121
    // particles, with the first and last on the same direction.
    for (int a = 0; a <= 360; a += step) {
        const int R = platform::Rand(R0, R0 + 10);
        const int life = 1000 + platform::Rand(-70, 70);
        const int delay = d0 + platform::Rand(-jitter, jitter);
        const float fa = static_cast<float>(a);
        const float ex = x + cosD(fa) * static_cast<float>(R);
        const float ey = y + sinD(fa) * static_cast<float>(R);
        // R / 2 is integer division done before the cast, so an R of 205 gives a midpoint radius
        // of 102.
        const float h = static_cast<float>(R / 2);
        const float mx = x + cosD(fa) * h;
        const float my = y + sinD(fa) * h;
        const int n = 24 + platform::Rand(0, 1);
        boardParticle(n, x, y, ex, ey, mx, my, white(), 1, 0, 0.5f, 1, 0, 360, 3, delay, life);
    }
}

}  // namespace

// ileRazy lives on the shared kind, so it counts uses across every chip of that kind. A Typ
// outside the listed ones fires nothing and returns 0.
int TChip::POWERUP() {
    if (cd) cd->ileRazy += 1;
    powerUpUsed = 1;
    platform::say("POWER UP USED");
    const std::string& t = kindTyp();
    if (t == "BOMB") return BONUS_BOMB();
    if (t == "SHUFFLE") return BONUS_SHUFFLE();
    if (t == "CROSSFIRE") return BONUS_CROSSFIRE();
    if (t == "HORIZONTAL") return BONUS_HORIZONTAL();
    if (t == "VERTICAL") return BONUS_VERTICAL();
    if (t == "SUCK") return BONUS_SUCK();
    if (t == "ROTATE") return BONUS_ROTATE();
    return 0;
}

int TChip::BONUS_BOMB() {
    TM3Game* b = board();
    if (!b || !tile || !cd) return 0;
    // Bomb ids 104..106 give levels 1..3. Any other id gives 0, which skips the sound and the
    // blasts, but the board's BOMB still runs.
    const int L = levelOf(cd->id, 104);
    if (L) globalSnd.playBOMB(L);
    b->BOMB(tile->r, tile->c, cd->moc);
    if (!tile->dim) return 0;
    const float x = tile->dim->x, y = tile->dim->y;
    // Row L-1 lists the scale of each of the L blasts; for example, level 2 fires at 0.5 and then
    // at 1.0. The zero entries past L are never read.
    static const float factors[3][3] = {{1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f, 2.0f}};
    for (int i = 0; i < L; ++i)
        if (boardLinks.bigBlast) boardLinks.bigBlast(x, y, white(), factors[L - 1][i]);
    return 0;
}

int TChip::BONUS_CROSSFIRE() {
    TM3Game* b = board();
    if (!b || !tile || !cd) return 0;
    const int L = levelOf(cd->id, 107);
    if (L && tile->dim) {
        globalSnd.playCROSSFIRE(L);
        const float x = tile->dim->x, y = tile->dim->y;
        // The level sets beam reach and life. At level 2, each of the four beams travels 256
        // pixels over 750 ms.
        const float D = L == 1 ? 96.0f : (L == 2 ? 256.0f : 512.0f);
        const int T = L == 3 ? 1500 : 750;
        const float dirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // up, down, left, right
        for (const auto& d : dirs) {
            const int n = 22 + platform::Rand(0, 1);
            boardParticle(n, x, y, x + d[0] * D, y + d[1] * D, x + d[0] * D / 2, y + d[1] * D / 2, white(), 1, 0, 1, 1,
                          0, 360, 3, 0, T);
        }
        // Level 1 draws one ring at radius R0..R0+10 starting near 100 ms. Levels 2 and 3 add
        // rings starting near 450 ms and 750 ms.
        const int R0 = L == 1 ? 200 : (L == 2 ? 300 : 450);
        crossfireRing(x, y, 3, R0, 100, 25);
        if (L >= 2) crossfireRing(x, y, 5, R0, 450, 50);
        if (L >= 3) crossfireRing(x, y, 5, R0, 750, 50);
    }
    auto cell = tile;  // the fake below takes the chip off it
    b->CROSS_HORIZONTAL(cell->r, cell->c, cd->moc);
    b->CROSS_VERTICAL(cell->r, cell->c, cd->moc);
    b->CROSS_FAKE(cell);
    return 0;
}

int TChip::BONUS_HORIZONTAL() {
    TM3Game* b = board();
    if (b && tile && cd) b->CROSS_HORIZONTAL(tile->r, tile->c, cd->moc);
    return 0;
}

int TChip::BONUS_VERTICAL() {
    TM3Game* b = board();
    if (b && tile && cd) b->CROSS_VERTICAL(tile->r, tile->c, cd->moc);
    return 0;
}

// Shuffle needs no cell, so it runs even when the chip has no tile.
int TChip::BONUS_SHUFFLE() {
    TM3Game* b = board();
    if (b && cd) b->SHUFFLE(cd->moc);
    return 0;
}

int TChip::BONUS_SUCK() {
    TM3Game* b = board();
    if (!b || !tile || !cd) return 0;
    // Suck ids 101..103 pick the sounds Air 1 to Air 3. Other ids play nothing but still suck.
    if (const int L = levelOf(cd->id, 101)) {
        globalSnd.playMySound("Air " + std::to_string(L), 1.0f);
        platform::say("Odtwarzam SUCK " + std::to_string(L));
    }
    b->SUCK(tile->r, tile->c, cd->moc);
    return 0;
}

int TChip::BONUS_ROTATE() {
    TM3Game* b = board();
    if (!b || !tile || !cd) return 0;
    // Rotate ids 110..112 pick the sounds Water 1 to Water 3. Other ids play nothing but still
    // rotate.
    if (const int L = levelOf(cd->id, 110)) globalSnd.playMySound("Water " + std::to_string(L), 1.0f);
    b->ROTATE(tile->r, tile->c, cd->moc);
    return 0;
}
