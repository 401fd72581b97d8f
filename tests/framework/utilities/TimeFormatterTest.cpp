/*
 * Checks how ToTimeSpan turns float and integer vectors into whole seconds: two components read as
 * hours and minutes, three add seconds, and four put days in front.
 */
#include "framework/utilities/TimeFormatter.h"

#include <gtest/gtest.h>

namespace framework::utilities {
namespace {

using std::chrono::seconds;

TEST(TimeFormatterTest, VectorsBecomeDurations) {
    EXPECT_EQ(TimeFormatter::ToTimeSpan(glm::vec2(1.9f, 30.5f)), seconds(3600 + 30 * 60));
    EXPECT_EQ(TimeFormatter::ToTimeSpan(glm::ivec2(2, 5)), seconds(2 * 3600 + 5 * 60));
    EXPECT_EQ(TimeFormatter::ToTimeSpan(glm::vec3(1, 2, 3.99f)), seconds(3723));
    EXPECT_EQ(TimeFormatter::ToTimeSpan(glm::ivec3(1, 2, 3)), seconds(3723));
    // 86400 + 7200 + 180 seconds, plus 4.7 cut to 4, make 93784.
    EXPECT_EQ(TimeFormatter::ToTimeSpan(glm::vec4(1, 2, 3, 4.7f)), seconds(93784));
    // Truncation is toward zero for negative components too.
    EXPECT_EQ(TimeFormatter::ToTimeSpan(glm::vec2(-1.5f, 0)), seconds(-3600));
}

}  // namespace
}  // namespace framework::utilities
