/*
 * Checks the SDK's log filter and its epoch arithmetic. Log lines are filtered by one static
 * level, tagged with the name of their own level and passed to an engine log channel, where a
 * capture picks them up. The epoch tests are independent of that and cover rounding, distance and
 * clamping to 32 bits.
 */
#include "framework/sdk/bundle/ZorvLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/sdk/bundle/Epoch.h"
#include "framework/sdk/bundle/ZorvLogFormat.h"

namespace framework::sdk::bundle {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

class ZorvLogTest : public ::testing::Test {
protected:
    // The level is static and outlives the test, so it is put back to INFOS before another test
    // can inherit the last case's DEBUG.
    void TearDown() override { ZorvLog::level = ZorvLogLevel::INFOS; }
};

TEST_F(ZorvLogTest, LinesAboveTheSetLevelAreDroppedAndTheRestGoToTheirChannel) {
    struct Case {
        ZorvLogLevel set;
        std::vector<LogCapture::Line> expected;
    };
    // The levels build on each other: ERROR lets one of the four lines through, WARNING two, INFOS
    // three and DEBUG all four. The engine channel has no debug level here, so INFOS and DEBUG
    // lines both arrive as Info and differ only in their tag.
    const std::vector<Case> cases = {
        {ZorvLogLevel::ERROR, {{LogLevel::Error, "[ZorvLog - ERROR] e"}}},
        {ZorvLogLevel::WARNING,
         {{LogLevel::Error, "[ZorvLog - ERROR] e"}, {LogLevel::Warning, "[ZorvLog - WARNING] w"}}},
        {ZorvLogLevel::INFOS,
         {{LogLevel::Error, "[ZorvLog - ERROR] e"},
          {LogLevel::Warning, "[ZorvLog - WARNING] w"},
          {LogLevel::Info, "[ZorvLog - INFOS] i"}}},
        {ZorvLogLevel::DEBUG,
         {{LogLevel::Error, "[ZorvLog - ERROR] e"},
          {LogLevel::Warning, "[ZorvLog - WARNING] w"},
          {LogLevel::Info, "[ZorvLog - INFOS] i"},
          {LogLevel::Info, "[ZorvLog - DEBUG] d"}}},
    };
    for (const Case& c : cases) {
        ZorvLog::level = c.set;
        // A new capture for each case keeps the lines of the previous case out of the count.
        LogCapture log;
        ZorvLog::Log("e", ZorvLogLevel::ERROR);
        ZorvLog::Log("w", ZorvLogLevel::WARNING);
        ZorvLog::Log("i", ZorvLogLevel::INFOS);
        ZorvLog::Log("d", ZorvLogLevel::DEBUG);
        // Stops the test on a wrong count, since the loop below uses the expected size to index
        // the captured lines.
        ASSERT_EQ(log.Lines().size(), c.expected.size()) << static_cast<int>(c.set);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(log.Lines()[i].level, c.expected[i].level);
            EXPECT_EQ(log.Lines()[i].text, c.expected[i].text);
        }
    }
    EXPECT_EQ(ZorvLogFormat::FormatTextForLogLevel("No ads mediation SDK detected",
                                                   ZorvLogLevel::WARNING),
              "[ZorvLog - WARNING] No ads mediation SDK detected");
}

TEST(EpochTest, WholeSecondsSinceNineteenSeventyEitherWayAndWithinTheirRange) {
    using std::chrono::seconds;
    using std::chrono::system_clock;
    EXPECT_EQ(Epoch::SinceEpoch(system_clock::time_point(seconds(1700000000))), 1700000000);
    // The fraction is cut off, towards zero on both sides of the epoch.
    EXPECT_EQ(Epoch::SinceEpoch(system_clock::time_point(std::chrono::milliseconds(2999))), 2);
    // Rounding down would give -3 here; cutting off the fraction gives -2.
    EXPECT_EQ(Epoch::SinceEpoch(system_clock::time_point(std::chrono::milliseconds(-2999))), -2);
    const int32_t now = Epoch::Current();
    // The clock is read twice, and a second may tick over between the reads, hence the tolerance
    // of one.
    EXPECT_NEAR(now, Epoch::SinceEpoch(system_clock::now()), 1);
    // A time in the future is as far as one in the past.
    EXPECT_NEAR(Epoch::SecondsElapsed(now + 100), 100, 1);
    EXPECT_NEAR(Epoch::SecondsElapsed(now - 100), 100, 1);
    EXPECT_EQ(Epoch::SecondsElapsed(10, 25), 15);
    // The true distance is 4294967295, which does not fit in 32 signed bits, so the result stops
    // at the maximum instead of wrapping round.
    EXPECT_EQ(Epoch::SecondsElapsed(INT32_MIN, INT32_MAX), INT32_MAX);
    // The 64-bit one is needed because shifting a 32-bit int by 33 is undefined. On a clock
    // counting nanoseconds in 64 bits, 2^33 seconds is about 8.59e18 and still fits below 9.22e18,
    // while 2^34 would overflow before the clamp is reached.
    EXPECT_EQ(Epoch::SinceEpoch(system_clock::time_point(seconds(int64_t{1} << 33))), INT32_MAX);
}

}  // namespace
}  // namespace framework::sdk::bundle
