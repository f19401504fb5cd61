/*
 * Tests ParkMiller against std::minstd_rand and against Schrage's 32-bit form of the same
 * recurrence, from start state 4660. It also tests the global Rand and Rnd, which draw from
 * globalRandom(). GlobalState puts the shared generator's state back after each test that moves
 * it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>

#include "platform/Random.h"

using platform::ParkMiller;

namespace {

// Schrage's decomposition of the same recurrence: it stays inside 32-bit
// arithmetic, so it shares nothing with the generator's 64-bit product.
int32_t schrageNext(int32_t s) {
    // q = 44488 and r = 3399. Since r < q, both products fit in 32 bits, and t lies in (-m, m), so
    // one added m makes it positive.
    const int32_t m = 2147483647, a = 48271, q = m / a, r = m % a;
    int32_t t = a * (s % q) - r * (s / q);
    return t > 0 ? t : t + m;
}

// Square-and-multiply. Operands stay below m < 2^31, so each product fits in int64_t.
int64_t powMod(int64_t base, int64_t exp, int64_t mod) {
    int64_t result = 1;
    base %= mod;
    while (exp > 0) {
        if (exp & 1) result = result * base % mod;
        base = base * base % mod;
        exp >>= 1;
    }
    return result;
}

// Restores the shared generator after a test moves it.
struct GlobalState {
    int32_t saved = platform::globalRandom().state();
    ~GlobalState() { platform::globalRandom().setState(saved); }
};

}  // namespace

TEST(Random, SequenceFromStartStateMatchesTwoIndependentComputations) {
    ParkMiller gen;
    ASSERT_EQ(gen.state(), 4660);
    std::minstd_rand reference(4660);  // the library's engine with the same constants
    int32_t schrage = 4660;
    for (int i = 0; i < 100000; ++i) {
        int32_t v = gen.next();
        schrage = schrageNext(schrage);
        ASSERT_EQ(v, schrage) << "draw " << i;
        // minstd_rand returns an unsigned type, so v is cast before comparing.
        ASSERT_EQ(static_cast<uint32_t>(v), reference()) << "draw " << i;
    }
}

TEST(Random, FirstDrawsFromStartState) {
    // 4660 * 48271 = 224942860 is below the modulus; the next two were worked
    // out separately with arbitrary-precision integers.
    ParkMiller gen;
    EXPECT_EQ(gen.next(), 224942860);
    EXPECT_EQ(gen.next(), 539475828);
    EXPECT_EQ(gen.next(), 650989866);
}

// Bounds are accepted in either order, and the range is closed. Ranges of under 100 values must
// show every value within 20000 draws.
TEST(Random, RandStaysInClosedRangeWhicheverBoundComesFirst) {
    GlobalState keep;
    struct Case {
        int lo, hi;
    };
    const Case cases[] = {{0, 1}, {1, 0}, {-15, 15}, {15, -15}, {1, 6}, {500, 1000}, {7, 7}, {-3, -3}};
    for (const Case& c : cases) {
        int lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            int v = platform::Rand(c.lo, c.hi);
            ASSERT_GE(v, lo) << c.lo << ".." << c.hi;
            ASSERT_LE(v, hi) << c.lo << ".." << c.hi;
            seen.insert(v);
        }
        if (hi - lo < 100) {
            EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << c.lo << ".." << c.hi;
        }
    }
}

TEST(Random, ReversedBoundsDrawTheSameAsOrderedOnes) {
    GlobalState keep;
    // From the same state, Rand(1, 0) and Rand(0, 1) must give the same value.
    for (int32_t start : {1, 4660, 123456789, 2147483646}) {
        platform::globalRandom().setState(start);
        int a = platform::Rand(1, 0);
        platform::globalRandom().setState(start);
        int b = platform::Rand(0, 1);
        EXPECT_EQ(a, b) << start;
    }
}

// Each Rand or Rnd call must advance the state by exactly one step, as reference.next() does.
TEST(Random, EveryCallDrawsExactlyOneNumber) {
    GlobalState keep;
    ParkMiller reference(777);
    platform::globalRandom().setState(777);
    platform::Rand(1, 0);
    reference.next();
    EXPECT_EQ(platform::globalRandom().state(), reference.state());
    platform::Rnd(-1, 1);
    reference.next();
    EXPECT_EQ(platform::globalRandom().state(), reference.state());
    platform::Rand(5, 5);  // a one-value range still draws
    reference.next();
    EXPECT_EQ(platform::globalRandom().state(), reference.state());
}

TEST(Random, RandCoversTheWholeIntRangeWithoutOverflow) {
    GlobalState keep;
    for (int i = 0; i < 1000; ++i) {
        // The span of Rand(INT_MAX, INT_MIN) is 2^32 - 1, which no int can hold.
        int v = platform::Rand(INT_MAX, INT_MIN);
        (void)v;  // any int is in range; the point is no signed overflow (checked under UBSan)
    }
    for (int i = 0; i < 1000; ++i) {
        int v = platform::Rand(INT_MAX - 2, INT_MAX);
        ASSERT_GE(v, INT_MAX - 2);
    }
}

TEST(Random, RndStaysBelowItsUpperBoundEvenOnTheLargestState) {
    GlobalState keep;
    // The state whose successor is 2^31 - 2, the largest the generator makes:
    // s = -(48271^-1) mod m, the inverse taken by Fermat's little theorem.
    const int64_t m = 2147483647;
    int32_t before = static_cast<int32_t>(m - powMod(48271, m - 2, m));
    ParkMiller check(before);
    ASSERT_EQ(check.next(), 2147483646);
    // The largest output scaled to a unit float must still round below 1.0f.
    EXPECT_LT(ParkMiller(before).nextUnit(), 1.0f);

    struct Case {
        float lo, hi;
    };
    const Case cases[] = {{0, 1}, {2, 3}, {0.04f, 0.05f}, {-1, 1}, {0.1f, 0.5f}, {1.0f, std::nextafter(1.0f, 2.0f)}};
    for (const Case& c : cases) {
        platform::globalRandom().setState(before);
        // The first draw from before is the generator's largest value, so it is the draw most
        // likely to reach hi. The last case's range is a single float step wide.
        float top = platform::Rnd(c.lo, c.hi);
        EXPECT_GE(top, c.lo);
        EXPECT_LT(top, c.hi) << c.lo << ".." << c.hi;
        for (int i = 0; i < 20000; ++i) {
            float v = platform::Rnd(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi) << c.lo << ".." << c.hi;
        }
    }
}

TEST(Random, RndSpreadsOverItsRange) {
    GlobalState keep;
    platform::globalRandom().setState(4660);
    int below = 0, above = 0;
    // 10000 draws from 4660 split at 0.5 must each fall within 300 of half.
    for (int i = 0; i < 10000; ++i) (platform::Rnd(0, 1) < 0.5f ? below : above)++;
    EXPECT_NEAR(below, 5000, 300);
    EXPECT_NEAR(above, 5000, 300);
}
