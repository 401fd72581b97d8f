/*
 * Runs coroutines on a Host behaviour and checks when the runtime resumes, ends or drops them.
 * StartRoutine runs a routine up to its first wait, and later calls of Runtime::Frame resume it
 * once that wait is over. Most routines write to a journal or counter that they hold by reference,
 * so those must outlive every resumption.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine::core {
namespace {

class Host : public Behaviour {};

struct RoutineFixture : ::testing::Test {
    // With a fixed step of 0.1 s, game time in tenths equals the frame number while the time scale
    // is 1.
    RoutineFixture() { runtime.GetTime().SetFixedDeltaTime(0.1f); }

    // Runs frames until game time has advanced by about the given seconds.
    void RunFor(double seconds) {
        // The small margin keeps rounding in the summed time from costing one frame more.
        const double end = runtime.GetTime().GameTime() + seconds - 1e-6;
        while (runtime.GetTime().GameTime() < end) {
            runtime.Frame();
        }
    }

    std::vector<std::string> journal;
    Runtime runtime;
    // These references are initialised from the runtime, so they must stay declared after it.
    GameObject& object = runtime.CreateGameObject("Host");
    Host& host = object.AddComponent<Host>();
};

Routine Waits(std::vector<std::string>& journal, const Time& time) {
    journal.push_back("begin");
    co_await NextFrame{};
    journal.push_back("frame " + std::to_string(time.FrameCount()));
    co_await WaitForSeconds{0.5f};
    // Adding 0.5 before the cast rounds to the nearest tenth: 0.7 s gives 7.5 and so 7, even if
    // the sum lies slightly below 0.7.
    journal.push_back("game " + std::to_string(static_cast<int>(time.GameTime() * 10 + 0.5)));
    co_await WaitUntil{[&] { return time.FrameCount() >= 12; }};
    journal.push_back("until " + std::to_string(time.FrameCount()));
}

TEST_F(RoutineFixture, RunsAtOnceThenResumesAfterEachWait) {
    runtime.Frame();  // frame 1
    host.StartRoutine(Waits(journal, runtime.GetTime()));
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    for (int i = 0; i < 15; ++i) {
        runtime.Frame();
    }
    // Next frame is frame 2; half a second later (0.2 + 0.5 s) is frame 7.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "frame 2", "game 7", "until 12"}));
    EXPECT_EQ(runtime.GetRoutines().RunningCount(), 0u);
}

Routine Stamp(std::vector<std::string>& journal, const Time& time, bool realtime) {
    if (realtime) {
        co_await WaitForSecondsRealtime{1.0f};
    } else {
        co_await WaitForSeconds{1.0f};
    }
    journal.push_back(std::to_string(static_cast<int>(time.UnscaledTime() * 10 + 0.5)));
}

// At half speed a frame adds 0.05 s of game time, so one game second takes 20 frames, or 2.0 s
// unscaled, and is stamped "20". The realtime wait ends after 10 frames and is stamped "10", ahead
// of the routine started before it.
TEST_F(RoutineFixture, GameTimeWaitsFollowTheTimeScaleRealtimeWaitsDoNot) {
    runtime.GetTime().SetTimeScale(0.5f);
    host.StartRoutine(Stamp(journal, runtime.GetTime(), false));
    host.StartRoutine(Stamp(journal, runtime.GetTime(), true));
    for (int i = 0; i < 25; ++i) {
        runtime.Frame();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"10", "20"}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

TEST_F(RoutineFixture, StopsByHandleOnDisableAndOnDestroy) {
    int byHandle = 0;
    int byDisable = 0;
    int byDestroy = 0;
    RoutineHandle handle = host.StartRoutine(Forever(byHandle));
    host.StartRoutine(Forever(byDisable));
    runtime.Frame();
    host.StopRoutine(handle);
    EXPECT_FALSE(runtime.GetRoutines().IsRunning(handle));
    runtime.Frame();
    // One tick came from the start and one from the first frame; the second frame came after the
    // stop.
    EXPECT_EQ(byHandle, 2);

    host.SetEnabled(false);
    runtime.Frame();
    host.SetEnabled(true);
    runtime.Frame();
    EXPECT_EQ(byDisable, 3);  // not resumed after the disable, and not restarted by enabling

    host.StartRoutine(Forever(byDestroy));
    runtime.Destroy(object);
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(byDestroy, 2);  // the frame of the destroy still resumed it once
    EXPECT_EQ(runtime.GetRoutines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, RefusesToStartOnAnInactiveObject) {
    int ticks = 0;
    object.SetActive(false);
    // The refused start gives a handle that tests false. The count stays 0 because calling the
    // coroutine does not run its body; only a successful start does.
    EXPECT_FALSE(host.StartRoutine(Forever(ticks)));
    EXPECT_EQ(ticks, 0);
}

Routine Child(std::vector<std::string>& journal) {
    journal.push_back("child begin");
    co_await WaitForSeconds{0.3f};
    journal.push_back("child end");
}

Routine Parent(std::vector<std::string>& journal) {
    journal.push_back("parent begin");
    co_await Child(journal);
    journal.push_back("parent end");
}

TEST_F(RoutineFixture, AwaitingARoutineRunsItAsAChild) {
    host.StartRoutine(Parent(journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"parent begin", "child begin"}));
    // One second is well beyond the child's wait of 0.3 s, so both the child and the parent
    // waiting for it can finish.
    RunFor(1.0);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
}

TEST_F(RoutineFixture, StoppingTheParentStopsItsChild) {
    RoutineHandle parent = host.StartRoutine(Parent(journal));
    host.StopRoutine(parent);
    // Had the child survived its parent, "child end" would appear within this second.
    RunFor(1.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"parent begin", "child begin"}));
}

Routine Throws() {
    // Waiting first moves the throw out of StartRoutine and into the next frame.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineFixture, AnExceptionInARoutineReachesTheFrame) {
    host.StartRoutine(Throws());
    EXPECT_THROW(runtime.Frame(), std::runtime_error);
    // The failed routine is not resumed again, so the runtime stays usable after the exception.
    EXPECT_NO_THROW(runtime.Frame());
}

}  // namespace
}  // namespace engine::core
