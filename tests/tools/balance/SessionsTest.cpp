// Session patterns as a designer writes them, and what is wrong with the ones that cannot be
// played.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/balance/Sessions.h"

namespace tools::balance {
namespace {

// Covers the patterns that parse: the text read back, the lengths by index, and the one word that
// stands for play without breaks.
TEST(SessionsTest, ReadsPatternsThatRepeat) {
    std::string error;
    // The commas are spaced unevenly and one time is a fraction of a day, so both spellings must
    // be accepted. Describe gives the normal form, in which 0.5d reads 12h.
    const auto sessions = Sessions::Parse("play 10m, away 8h, play 1h30m,away 0.5d", error);
    ASSERT_TRUE(sessions) << error;
    EXPECT_FALSE(sessions->IsContinuous());
    EXPECT_EQ(sessions->Describe(), "play 10m, away 8h, play 1h30m, away 12h");
    EXPECT_EQ(sessions->PlaySeconds(0), 600.0);
    EXPECT_EQ(sessions->AwaySeconds(0), 8 * 3600.0);
    EXPECT_EQ(sessions->PlaySeconds(1), 5400.0);
    EXPECT_EQ(sessions->AwaySeconds(1), 12 * 3600.0);
    // The pattern has two pairs, so index 2 wraps round to the first and gives 600 s again.
    EXPECT_EQ(sessions->PlaySeconds(2), 600.0);

    const auto continuous = Sessions::Parse("continuous", error);
    ASSERT_TRUE(continuous);
    EXPECT_TRUE(continuous->IsContinuous());
    // The simulation stops a session once a tick falls beyond its play time, so an infinite length
    // means that no quit comes.
    EXPECT_TRUE(std::isinf(continuous->PlaySeconds(5)));
    EXPECT_EQ(continuous->Describe(), "continuous play");
}

TEST(SessionsTest, RefusesPatternsThatCannotBePlayedWithAReason) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "'' is not 'play TIME' or 'away TIME' (a time such as 45s, 10m, 1h30m, 2d)"},
        {"play 10m", "the pattern repeats, so it ends with an away time"},
        {"away 8h, play 10m", "'away 8h': play and away times take turns, starting with play"},
        {"play 10m, play 5m, away 1h",
         "'play 5m': play and away times take turns, starting with play"},
        {"play 10 minutes, away 8h",
         "'play 10 minutes' is not 'play TIME' or 'away TIME' (a time such as 45s, 10m, 1h30m, "
         "2d)"},
        {"play 0s, away 8h",
         "'play 0s' is not 'play TIME' or 'away TIME' (a time such as 45s, 10m, 1h30m, 2d)"},
        {"sleep 8h, away 1h",
         "'sleep 8h' is not 'play TIME' or 'away TIME' (a time such as 45s, 10m, 1h30m, 2d)"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left by the one before cannot match by
        // chance.
        std::string error;
        EXPECT_FALSE(Sessions::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
}  // namespace tools::balance
