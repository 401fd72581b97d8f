#include "engine/core/FrameProfiler.h"

#include <gtest/gtest.h>

namespace engine::core {
namespace {

double fakeSeconds = 0.0;
double FakeClock() {
    return fakeSeconds;
}
void Advance(double milliseconds) {
    fakeSeconds += milliseconds / 1000.0;
}

// A phase entered inside another counts only its own time, and the outer phase resumes when the
// inner one ends, so the phases add up to the frame.
TEST(FrameProfilerTest, NestedPhasesCountTheirTimeOnceAndAddUpToTheFrame) {
    FrameProfiler profiler(FakeClock);
    profiler.StartProfiling();
    profiler.BeginFrame();
    Advance(1.0);  // input
    profiler.Enter(ProfilePhase::Simulation);
    Advance(2.0);
    {
        const ProfileScope recording(profiler, ProfilePhase::RenderRecording);
        Advance(3.0);
        {
            const ProfileScope submission(&profiler, ProfilePhase::GpuSubmission);
            Advance(4.0);
        }
        Advance(5.0);
    }
    Advance(6.0);
    profiler.EndFrame();
    Advance(100.0);  // between frames: in no phase

    EXPECT_DOUBLE_EQ(profiler.Milliseconds(ProfilePhase::Input), 1.0);
    EXPECT_DOUBLE_EQ(profiler.Milliseconds(ProfilePhase::Simulation), 8.0);
    EXPECT_DOUBLE_EQ(profiler.Milliseconds(ProfilePhase::RenderRecording), 8.0);
    EXPECT_DOUBLE_EQ(profiler.Milliseconds(ProfilePhase::GpuSubmission), 4.0);
    EXPECT_DOUBLE_EQ(profiler.Milliseconds(ProfilePhase::Present), 0.0);
    EXPECT_DOUBLE_EQ(profiler.TotalMilliseconds(), 21.0);

    // The next frame starts from zero.
    profiler.BeginFrame();
    Advance(2.0);
    profiler.EndFrame();
    EXPECT_DOUBLE_EQ(profiler.Milliseconds(ProfilePhase::Simulation), 0.0);
    EXPECT_DOUBLE_EQ(profiler.TotalMilliseconds(), 2.0);
}

TEST(FrameProfilerTest, ADisabledProfilerOrNoneCountsNothing) {
    FrameProfiler profiler(FakeClock);
    profiler.BeginFrame();
    {
        const ProfileScope scope(profiler, ProfilePhase::Animation);
        const ProfileScope none(nullptr, ProfilePhase::Present);
        Advance(5.0);
    }
    profiler.EndFrame();
    EXPECT_DOUBLE_EQ(profiler.TotalMilliseconds(), 0.0);
}

// A profile file and the performance monitor each start and stop profiling: it measures until
// the last of them stops, and the last ended frame stays readable during the next one.
TEST(FrameProfilerTest, ItMeasuresWhileAnyUserWantsItAndKeepsTheLastFrameReadable) {
    FrameProfiler profiler(FakeClock);
    profiler.StartProfiling();
    profiler.StartProfiling();
    profiler.StopProfiling();
    EXPECT_TRUE(profiler.IsEnabled());

    profiler.BeginFrame();
    Advance(3.0);
    profiler.EndFrame();
    profiler.BeginFrame();
    EXPECT_TRUE(profiler.InFrame());
    Advance(7.0);
    EXPECT_DOUBLE_EQ(profiler.TotalMilliseconds(), 3.0);
    profiler.EndFrame();
    EXPECT_FALSE(profiler.InFrame());
    EXPECT_DOUBLE_EQ(profiler.TotalMilliseconds(), 7.0);

    profiler.StopProfiling();
    profiler.StopProfiling();  // one stop too many is no harm
    EXPECT_FALSE(profiler.IsEnabled());
    profiler.StartProfiling();
    EXPECT_TRUE(profiler.IsEnabled());
}

}  // namespace
}  // namespace engine::core
