/*
 * Checks the easing curves and their text names. One test walks the enum by number and holds the
 * exact end values, the clamping and the name round trip; the others compare curve points worked
 * out by hand and feed the lookup names it must reject.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

namespace engine::tween {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndRoundTripsItsName) {
    // Needs enumerators that run from 0 without gaps and InOutBounce as the last: an ease placed
    // after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        const std::string name(EaseName(ease));
        SCOPED_TRACE(name);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(EaseFromName(name), ease);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Outside [0, 1] the fraction is clamped.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 2.0f), 1.0f);
    }
}

TEST(EaseTest, KnownValuesInside) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked by hand: InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875, and InBack at 0.5 is 2.70158 *
    // 0.125 - 1.70158 * 0.25 = -0.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        // The back curves overshoot by the classic 1.70158 factor.
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InExpo, 0.5f, 0.03125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, OutElasticOvershootsAndSettles) {
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.95f), 1.0f, 0.01f);
}

TEST(EaseTest, UnknownNamesGiveNothing) {
    EXPECT_EQ(EaseFromName("OutBack"), Ease::OutBack);
    // Lookup is case-sensitive, and an unknown name yields an empty result instead of a default
    // ease.
    EXPECT_FALSE(EaseFromName("outback").has_value());
    EXPECT_FALSE(EaseFromName("Bogus").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
}

}  // namespace
}  // namespace engine::tween
