// Random: a seed gives the same draws with every C++ library (the browser build uses another
// one than the desktop's), every whole number of a range is as likely as the others, and ranges
// at the limits of int neither overflow nor leave their bounds.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace engine::core {
namespace {

TEST(RandomTest, ASeedGivesTheseDrawsOnEveryPlatform) {
    Random random(3);
    const std::array<int, 6> wholes = {67, 67, 75, 29, 1, 68};
    for (const int expected : wholes) {
        EXPECT_EQ(random.Range(0, 100), expected);
    }
    const std::array<float, 4> fractions = {0.737244129f, 0.422657222f, 0.704724967f, 0.166135624f};
    for (const float expected : fractions) {
        EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), expected);
    }
    const int min = std::numeric_limits<int>::min();
    const int max = std::numeric_limits<int>::max();
    const std::array<int, 3> wide = {-151984328, 1558997407, 1018829317};
    for (const int expected : wide) {
        EXPECT_EQ(random.Range(min, max), expected);
    }
}

TEST(RandomTest, RangesKeepTheirBoundsAndEmptyOnesGiveTheirStart) {
    Random random(11);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(2.5f, -1.0f), 2.5f);
    const int min = std::numeric_limits<int>::min();
    const int max = std::numeric_limits<int>::max();
    for (int i = 0; i < 2000; ++i) {
        const int whole = random.Range(-3, 4);
        EXPECT_GE(whole, -3);
        EXPECT_LT(whole, 4);
        EXPECT_LT(random.Range(min, max), max);
        EXPECT_EQ(random.Range(max - 1, max), max - 1);
        const float fraction = random.Range(-1.0f, 1.0f);
        EXPECT_GE(fraction, -1.0f);
        EXPECT_LE(fraction, 1.0f);
    }
}

TEST(RandomTest, EveryWholeNumberOfARangeIsAsLikely) {
    Random random(5);
    std::array<int, 6> counts{};
    constexpr int Draws = 60000;
    for (int i = 0; i < Draws; ++i) {
        ++counts[static_cast<size_t>(random.Range(0, 6))];
    }
    for (const int count : counts) {
        EXPECT_NEAR(count, Draws / 6, Draws / 60);
    }
}

}  // namespace
}  // namespace engine::core
