// Whole numbers taken from files: truncation toward zero, pinned to the int
// range, and sums that stop at its ends.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Numbers.h"

namespace {

TEST(WholeNumbersFromFiles, TruncateTowardZeroAndPinToTheIntRange) {
    const float nan = std::nanf("");
    struct Case {
        float v;
        int want;
    } floats[] = {
        {0.0f, 0},           {2.9f, 2},
        {-2.9f, -2},         {-0.5f, 0},
        {16777216.0f, 16777216},
        {2147483520.0f, 2147483520},  // the largest float below 2^31 is in range
        {2147483648.0f, 2147483647},  {3e38f, 2147483647},
        {INFINITY, 2147483647},       {-2147483648.0f, -2147483647 - 1},
        {-2147483904.0f, -2147483647 - 1}, {-INFINITY, -2147483647 - 1},
        {nan, 0},
    };
    for (const Case& c : floats) EXPECT_EQ(truncToInt(c.v), c.want) << c.v;

    struct DoubleCase {
        double v;
        int want;
    } doubles[] = {
        {2147483647.9, 2147483647}, {2147483648.0, 2147483647}, {-2147483648.9, -2147483647 - 1},
        {-2147483649.0, -2147483647 - 1}, {-7.99, -7}, {1e300, 2147483647}, {std::nan(""), 0},
    };
    for (const DoubleCase& c : doubles) EXPECT_EQ(truncToInt(c.v), c.want) << c.v;

    EXPECT_EQ(addClamped(2147483647, 37), 2147483647);
    EXPECT_EQ(addClamped(-2147483647 - 1, -1), -2147483647 - 1);
    EXPECT_EQ(addClamped(2147483000, -3000), 2147480000);
    EXPECT_EQ(addClamped(-5, 3), -2);
}

}  // namespace
