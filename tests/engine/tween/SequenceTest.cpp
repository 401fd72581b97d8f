/*
 * Plays tween sequences frame by frame and checks where the animated transforms stand and in what
 * order the callbacks ran. The fixture builds one lift ride, and its callbacks write a name and
 * the game time into a shared journal, so a single comparison covers both order and timing.
 * Further tests take the timeline in one huge step, kill it halfway, delay it, and offer it tweens
 * it must turn down.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

using math::Vector3;

// A lift ride built as a sequence: column and platform rise together, hold, then go back down.
// Events land in a journal with the game time they happened at.
class SequenceTest : public ::testing::Test {
protected:
    SequenceTest()
        : tweens(runtime.AddSystem(std::make_unique<TweenManager>(runtime.GetTime()))),
          column(runtime.CreateGameObject("Column").GetTransform()),
          platform(runtime.CreateGameObject("Platform").GetTransform()) {
        // A quarter second is exact in binary, so the summed game time has no rounding error and
        // the journal can be compared as text.
        runtime.GetTime().SetFixedDeltaTime(0.25f);
        column.SetLocalScale(Vector3(1, 0.2f, 1));
    }

    std::function<void()> Note(std::string what) {
        return [this, what] {
            journal.push_back(what + "@" + std::to_string(runtime.GetTime().GameTime()));
        };
    }

    // 0..1 column up (1 s) with the platform up alongside (0.5 s); 1..1.5 hold; a callback at
    // 1.5; 1.5..2 column down.
    Sequence LiftRide() {
        return tweens.CreateSequence()
            .Append(tweens.LocalScale(column, Axis::Y, 1.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .OnComplete(Note("up")))
            .Join(tweens.LocalPosition(platform, Axis::Y, 3.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .OnComplete(Note("platform")))
            .AppendInterval(0.5f)
            .AppendCallback(Note("hold over"))
            .Append(tweens.LocalScale(column, Axis::Y, 0.2f, 0.5f)
                        .SetEase(Ease::Linear)
                        .OnComplete(Note("down")))
            .OnComplete(Note("ride"));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame();
        }
    }

    // Must stay the first member: the references below are initialised from it, in declaration
    // order, and what they refer to lives in the runtime.
    core::Runtime runtime;
    TweenManager& tweens;
    core::Transform& column;
    core::Transform& platform;
    std::vector<std::string> journal;
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackFollowTheTimeline) {
    Sequence ride = LiftRide();
    EXPECT_EQ(tweens.PlayingCount(), 1u);  // its tweens run as part of it
    Frames(2);
    // Half of the one-second rise: 0.2 + 0.8 * 0.5 = 0.6. The platform's half second is just over,
    // so its value is exact.
    EXPECT_FLOAT_EQ(column.GetLocalScale().y, 0.6f);
    EXPECT_EQ(platform.GetLocalPosition().y, 3.0f);
    Frames(2);
    EXPECT_EQ(column.GetLocalScale().y, 1.0f);
    Frames(3);  // 1.75 s: the second column tween read its start (1) at 1.5 s
    EXPECT_FLOAT_EQ(column.GetLocalScale().y, 0.6f);
    EXPECT_TRUE(ride.IsPlaying());
    runtime.Frame();
    EXPECT_FLOAT_EQ(column.GetLocalScale().y, 0.2f);
    EXPECT_FALSE(ride.IsPlaying());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"platform@0.500000", "up@1.000000", "hold over@1.500000",
                                        "down@2.000000", "ride@2.000000"}));
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(SequenceTest, ALargeStepRunsEveryItemByItsStartTime) {
    LiftRide().SetIgnoreTimeScale();
    runtime.GetTime().SetTimeScale(0.0f);
    // The first argument is game time, the second unscaled time. The sequence ignores the time
    // scale, so it takes all 10 s at once, past its 2 s length.
    tweens.Advance(0.0f, 10.0f);
    EXPECT_EQ(column.GetLocalScale().y, 0.2f);
    EXPECT_EQ(platform.GetLocalPosition().y, 3.0f);
    // Both first items start at 0, and "up" comes first because it was appended first, although
    // the platform's tween is shorter. No frame has run, so game time is still 0.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"up@0.000000", "platform@0.000000", "hold over@0.000000",
                                        "down@0.000000", "ride@0.000000"}));
}

TEST_F(SequenceTest, KillStopsEverythingAndKillWithCompletePlaysTheRestOut) {
    Sequence stopped = LiftRide();
    Frames(1);
    stopped.Kill();
    Frames(10);
    EXPECT_TRUE(journal.empty());
    // One frame of the rise was played: 0.2 + 0.8 * 0.25 = 0.4, and the ten later frames left it
    // there.
    EXPECT_FLOAT_EQ(column.GetLocalScale().y, 0.4f);

    Sequence completed = LiftRide();
    Frames(2);  // 3.25 s of game time so far; the platform is up
    completed.Kill(true);
    EXPECT_EQ(column.GetLocalScale().y, 0.2f);
    // Only the platform finished during a frame. The rest ran inside Kill, in timeline order, and
    // carry the same time because the clock did not move.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"platform@3.250000", "up@3.250000", "hold over@3.250000",
                                        "down@3.250000", "ride@3.250000"}));
    EXPECT_FALSE(completed.IsPlaying());
    Frames(10);
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(SequenceTest, DelayAndKillingOneMemberLeaveTheTimelineAlone) {
    Tween platformUp = tweens.LocalPosition(platform, Axis::Y, 3.0f, 0.5f);
    tweens.CreateSequence()
        .Append(platformUp)
        .AppendCallback(Note("after platform"))
        .SetDelay(0.5f)
        .OnComplete(Note("done"));
    runtime.Frame();
    EXPECT_EQ(platform.GetLocalPosition().y, 0.0f);
    // Killed during the sequence's own delay, before the member has started, so the platform never
    // leaves 0.
    platformUp.Kill();
    Frames(2);
    EXPECT_TRUE(journal.empty());  // the killed tween still takes its half second
    runtime.Frame();
    EXPECT_EQ(platform.GetLocalPosition().y, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"after platform@1.000000", "done@1.000000"}));
}

TEST_F(SequenceTest, RefusesTweensItCannotOwnAndChangesAfterStarting) {
    core::LogCapture log;
    Tween running = tweens.LocalPosition(platform, Axis::Y, 3.0f, 2.0f);
    Tween forever = tweens.LocalScale(column, Axis::Y, 1.0f, 1.0f).SetLoops(-1);
    runtime.Frame();
    Sequence sequence =
        tweens.CreateSequence().Append(running).Append(forever).AppendInterval(0.5f);
    runtime.Frame();
    sequence.AppendCallback(Note("late"));
    // One warning for each refusal: the two tweens that had already played a frame, and the
    // callback added once the sequence was under way.
    EXPECT_EQ(log.Lines().size(), 3u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, core::LogLevel::Warning);
    }
    // The refused tweens carry on by themselves; the sequence is its interval alone.
    Frames(2);
    // Four frames make 1 s of its 2 s.
    EXPECT_TRUE(running.IsPlaying());
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_FALSE(sequence.IsPlaying());
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace engine::tween
