#include "main/FrameStats.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <random>
#include <vector>

namespace depot {
namespace {

// Frame statistics fed frames of given lengths, one after the other from one second on, after
// the start-up frames.
struct PlayedFrames {
    PlayedFrames() {
        for (int64_t i = 0; i < FrameStats::WarmUpFrames; ++i) {
            Frame(900.0);
        }
    }
    void Frame(double ms) {
        stats.Add(clock, clock + ms / 1000.0, true);
        clock += ms / 1000.0;
    }

    FrameStats stats;
    double clock = 1.0;
};

TEST(FrameStatsTest, FiguresAreExactToTheResolutionAndLeaveOutTheWarmUp) {
    struct Case {
        const char* name;
        std::vector<double> frames;
        double median, mean, p99, max;
    };
    std::vector<double> ramp;
    for (int i = 0; i < 1000; ++i) {
        ramp.push_back(0.5 + 0.01 * i);
    }
    std::shuffle(ramp.begin(), ramp.end(), std::mt19937(7));
    const Case cases[] = {
        // Below 2 ms a figure is exact to a microsecond.
        {"short frames", std::vector<double>(100, 1.2345), 1.2345, 1.2345, 1.2345, 1.2345},
        {"a ramp from 0.5 to 10.49 ms", ramp, 5.5, 5.495, 10.4, 10.49},
        {"slow frames and one stall",
         [] {
             std::vector<double> frames(199, 40.0);
             frames.push_back(2500.0);
             return frames;
         }(),
         40.0, 52.3, 40.0, 2500.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayedFrames run;
        for (double ms : c.frames) {
            run.Frame(ms);
        }
        const FrameStats& stats = run.stats;
        EXPECT_EQ(stats.Frames(), FrameStats::WarmUpFrames + static_cast<int64_t>(c.frames.size()));
        // One microsecond, or 0.1 % of the value above 2 ms.
        const auto near = [](double value) { return std::max(0.001, value * 0.001); };
        EXPECT_NEAR(stats.PercentileMs(0.5), c.median, near(c.median));
        EXPECT_NEAR(stats.PercentileMs(0.99), c.p99, near(c.p99));
        EXPECT_NEAR(stats.MeanMs(), c.mean, 1e-6);
        EXPECT_NEAR(stats.MaxMs(), c.max, 1e-6);
    }
}

TEST(FrameStatsTest, ARunOfOnlyStartUpFramesHasNoFrameTimes) {
    PlayedFrames run;
    const FrameStats& stats = run.stats;
    EXPECT_EQ(stats.Frames(), FrameStats::WarmUpFrames);
    EXPECT_EQ(stats.PercentileMs(0.5), 0.0);
    EXPECT_EQ(stats.MeanMs(), 0.0);
    EXPECT_EQ(stats.MaxMs(), 0.0);
}

TEST(FrameStatsTest, TheFirstFrameIsTheFirstOfAGameSceneWhenThereIsOne) {
    FrameStats application;
    application.Add(0.10, 0.25, false);
    application.Add(0.25, 0.30, false);
    EXPECT_DOUBLE_EQ(application.FirstFrameMs(), 250.0);
    FrameStats game;
    game.Add(0.10, 0.25, false);
    game.Add(0.25, 0.40, true);
    game.Add(0.40, 0.45, true);
    EXPECT_DOUBLE_EQ(game.FirstFrameMs(), 400.0);
}

// Bytes in use on the heap, large blocks (which malloc maps on their own) included.
size_t HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Hours of play must not grow the process: the figures live in a fixed amount of memory.
TEST(FrameStatsTest, AMillionFramesTakeNoMoreMemory) {
    PlayedFrames run;
    run.Frame(1.0);
    const size_t before = HeapBytes();
    for (int i = 0; i < 1'000'000; ++i) {
        run.Frame(0.5 + (i % 4000) * 0.01);
    }
    EXPECT_LT(HeapBytes(), before + 4096);
}

}  // namespace
}  // namespace depot
