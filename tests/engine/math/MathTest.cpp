/*
 * Checks PingPong over a table of inputs and the reading of 8-bit colour channels as floats.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include "engine/math/Color32.h"

namespace engine::math {
namespace {

TEST(MathTest, PingPongRisesFallsAndRepeats) {
    struct Case {
        float t;
        float length;
        float expected;
    };
    // With length 2 the wave repeats every 4: 5.25 wraps to 1.25, and -1 wraps to 3, which folds
    // back to 4 - 3 = 1. A zero or negative length gives 0.
    const Case cases[] = {{0.0f, 2.0f, 0.0f},  {1.5f, 2.0f, 1.5f},  {2.0f, 2.0f, 2.0f},
                          {3.0f, 2.0f, 1.0f},  {4.0f, 2.0f, 0.0f},  {5.25f, 2.0f, 1.25f},
                          {-1.0f, 2.0f, 1.0f}, {10.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(PingPong(c.t, c.length), c.expected, 1e-5f) << c.t << " over " << c.length;
    }
}

TEST(MathTest, Color32ReadsAsColourOverTwoHundredFiftyFive) {
    const Color color = Color32(255, 0, 51, 102).ToColor();
    EXPECT_EQ(color.r, 1.0f);
    EXPECT_EQ(color.g, 0.0f);
    // 51 / 255 is 0.2, compared with a tolerance for rounding.
    EXPECT_NEAR(color.b, 0.2f, 1e-6f);
    EXPECT_NEAR(color.a, 0.4f, 1e-6f);
    EXPECT_EQ(Color32().ToColor(), Color(1.0f));
}

}  // namespace
}  // namespace engine::math
