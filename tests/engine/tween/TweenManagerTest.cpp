/*
 * Drives the tween manager through whole runtime frames and reads the results back from
 * transforms, counters and tween handles. With a fixed quarter second per frame, a one-second
 * tween takes four frames, and most expected values come from that count. The tests cover timing,
 * delays, loops, time scale, replacement of a running tween, the two ways to kill, and links to
 * objects that get destroyed. Handles are kept past the end of their tweens to show that they turn
 * inert.
 */
#include <gtest/gtest.h>

#include <functional>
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

// A runtime at a quarter second per frame (exact in binary), with a tween manager and one
// object to animate.
class TweenManagerTest : public ::testing::Test {
protected:
    TweenManagerTest()
        : tweens(runtime.AddSystem(std::make_unique<TweenManager>(runtime.GetTime()))),
          object(runtime.CreateGameObject("Lift")),
          transform(object.GetTransform()) {
        runtime.GetTime().SetFixedDeltaTime(0.25f);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame();
        }
    }

    // Declared first because the references below are taken from it during construction. The
    // runtime receives the manager through a unique_ptr, so the tweens reference is good only as
    // long as the runtime.
    core::Runtime runtime;
    TweenManager& tweens;
    core::GameObject& object;
    core::Transform& transform;
};

// An opacity owned by a component, as the UI's canvas groups will be.
class Fader : public core::Component, public IOpacity {
public:
    float GetOpacity() const override { return opacity; }
    void SetOpacity(float value) override { opacity = value; }
    float opacity = 1.0f;
};

TEST_F(TweenManagerTest, PositionFollowsTheEaseAtKnownTimesAndCompletesOnce) {
    int completions = 0;
    Tween tween = tweens.LocalPosition(transform, Vector3(4, 0, 0), 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completions; });
    // The fourth frame is left out of the loop because it completes the tween: the handle is still
    // playing after 0.75 s and no longer after 1 s.
    for (const float expected : {1.0f, 2.0f, 3.0f}) {
        runtime.Frame();
        EXPECT_FLOAT_EQ(transform.GetLocalPosition().x, expected);
        EXPECT_TRUE(tween.IsPlaying());
    }
    runtime.Frame();
    EXPECT_EQ(transform.GetLocalPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
    // An inert handle ignores everything.
    tween.SetEase(Ease::InQuad).OnComplete([&] { completions += 10; }).Kill(true);
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(TweenManagerTest, DefaultEaseIsOutQuadAndEndValuesAreExact) {
    transform.SetLocalScale(Vector3(0.1f));
    tweens.LocalScale(transform, Vector3(0.3f), 1.0f);
    Frames(2);
    // No ease is set, so the default applies: OutQuad at half time is 0.75, which gives 0.1 + 0.2
    // * 0.75 = 0.25.
    EXPECT_FLOAT_EQ(transform.GetLocalScale().x, 0.1f + 0.2f * 0.75f);
    Frames(2);
    // Compared exactly: the last step must land on the requested value itself, with no rounding
    // left over from the interpolation.
    EXPECT_EQ(transform.GetLocalScale(), Vector3(0.3f));
}

TEST_F(TweenManagerTest, StartValueIsReadWhenTheDelayEnds) {
    // The delay ends in the middle of the second frame on purpose. The 0.125 s left of that frame
    // must go into the motion and not be dropped.
    tweens.LocalPosition(transform, Axis::Y, 4.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.375f);
    transform.SetLocalPosition(Vector3(7, 1, 0));
    runtime.Frame();  // 0.25 s: still waiting
    EXPECT_EQ(transform.GetLocalPosition(), Vector3(7, 1, 0));
    transform.SetLocalPosition(Vector3(7, 2, 0));
    runtime.Frame();  // 0.5 s: started from y = 2, and 0.125 s into the move
    EXPECT_FLOAT_EQ(transform.GetLocalPosition().y, 2.0f + 2.0f * 0.125f);
    Frames(4);
    // Six frames make 1.5 s, past the 1.375 s of delay and motion. X keeps its 7 because a
    // one-axis tween writes its own axis alone.
    EXPECT_EQ(transform.GetLocalPosition(), Vector3(7, 4, 0));
}

TEST_F(TweenManagerTest, ZeroDurationJumpsToTheEndOnTheNextStep) {
    bool done = false;
    tweens.LocalScale(transform, Axis::Y, 0.2f, 0.0f).OnComplete([&] { done = true; });
    // Creating the tween changes nothing yet, even with no duration: both the value and the
    // callback wait for the manager's next step.
    EXPECT_EQ(transform.GetLocalScale().y, 1.0f);
    EXPECT_FALSE(done);
    runtime.Frame();
    EXPECT_EQ(transform.GetLocalScale(), Vector3(1, 0.2f, 1));
    EXPECT_TRUE(done);
}

TEST_F(TweenManagerTest, TimeScaleZeroStopsGameTimeTweensButNotUnscaledOnes) {
    core::GameObject& other = runtime.CreateGameObject("Barrier");
    std::vector<std::string> calls;
    tweens.LocalPosition(transform, Vector3(1, 0, 0), 0.5f);
    tweens.LocalPosition(other.GetTransform(), Vector3(1, 0, 0), 0.5f).SetIgnoreTimeScale();
    tweens.DelayedCall(0.5f, [&] { calls.push_back("game"); });
    // The trailing true makes this call count unscaled time; the one above leaves it out and
    // follows game time.
    tweens.DelayedCall(
        0.5f, [&] { calls.push_back("unscaled"); }, true);
    runtime.GetTime().SetTimeScale(0.0f);
    // Two frames are 0.5 s of unscaled time but no game time, so one tween and one call of each
    // kind split here.
    Frames(2);
    EXPECT_EQ(transform.GetLocalPosition().x, 0.0f);
    EXPECT_EQ(other.GetTransform().GetLocalPosition().x, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"unscaled"});

    runtime.GetTime().SetTimeScale(0.5f);
    // At half speed a frame is 0.125 s of game time. Three give 0.375 s, short of the 0.5 s
    // needed, so the game-time pair must still be waiting.
    Frames(3);
    EXPECT_EQ(calls, std::vector<std::string>{"unscaled"});
    runtime.Frame();  // four frames of 0.125 s of game time
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled", "game"}));
    EXPECT_EQ(transform.GetLocalPosition().x, 1.0f);
}

TEST_F(TweenManagerTest, ANewTweenReplacesTheRunningOneOfTheSameTargetAndProperty) {
    core::Transform& other = runtime.CreateGameObject("Other").GetTransform();
    using Start = std::function<Tween(TweenManager&, core::Transform&)>;
    const Start position = [](TweenManager& m, core::Transform& t) {
        return m.LocalPosition(t, Vector3(1, 2, 3), 1.0f);
    };
    const Start worldPosition = [](TweenManager& m, core::Transform& t) {
        return m.Position(t, Vector3(1, 2, 3), 1.0f);
    };
    const Start positionX = [](TweenManager& m, core::Transform& t) {
        return m.LocalPosition(t, Axis::X, 5.0f, 1.0f);
    };
    const Start positionY = [](TweenManager& m, core::Transform& t) {
        return m.LocalPosition(t, Axis::Y, 5.0f, 1.0f);
    };
    const Start scale = [](TweenManager& m, core::Transform& t) {
        return m.LocalScale(t, Vector3(2), 1.0f);
    };
    const Start scaleY = [](TweenManager& m, core::Transform& t) {
        return m.LocalScale(t, Axis::Y, 2.0f, 1.0f);
    };
    const Start rotation = [](TweenManager& m, core::Transform& t) {
        return m.LocalEulerAngles(t, Vector3(0, 0, 90), 1.0f);
    };
    // One pair of tweens: sameTarget picks the transform for the second, and replaced says whether
    // starting it must end the first.
    struct Case {
        const char* name;
        Start first;
        Start second;
        bool sameTarget;
        bool replaced;
    };
    // World and local position count as one property, and a whole vector clashes with any of its
    // axes in either order. Two different axes, or position and scale, run side by side.
    const Case cases[] = {
        {"position, position", position, position, true, true},
        {"world and local position", worldPosition, position, true, true},
        {"whole vector, then one axis", position, positionY, true, true},
        {"one axis, then the whole vector", scaleY, scale, true, true},
        {"same axis", positionY, positionY, true, true},
        {"different axes", positionX, positionY, true, false},
        {"position and scale", position, scale, true, false},
        {"rotation, rotation", rotation, rotation, true, true},
        {"another transform", position, position, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool firstCompleted = false;
        // The callback refers to a local of this loop pass, so the first tween has to be gone
        // before the pass ends; the PlayingCount check below confirms that.
        Tween first = c.first(tweens, transform).OnComplete([&] { firstCompleted = true; });
        runtime.Frame();
        Tween second = c.second(tweens, c.sameTarget ? transform : other);
        // Checked before another frame runs: the replacement takes effect when the second tween is
        // created, not on the next step.
        EXPECT_EQ(first.IsPlaying(), !c.replaced);
        EXPECT_TRUE(second.IsPlaying());
        // The second tween needs these four frames for its 1 s; the first, if it survived, has had
        // five by then.
        Frames(4);
        // A replaced tween ends without its completion callback.
        EXPECT_EQ(firstCompleted, !c.replaced);
        EXPECT_EQ(tweens.PlayingCount(), 0u);
    }
}

TEST_F(TweenManagerTest, ReplacementStartsFromWhereTheOldTweenLeftOff) {
    tweens.LocalPosition(transform, Vector3(4, 0, 0), 1.0f).SetEase(Ease::Linear);
    Frames(2);
    tweens.LocalPosition(transform, Vector3(0, 0, 0), 1.0f).SetEase(Ease::Linear);
    runtime.Frame();
    // The old tween had reached x = 2 after two frames. A quarter of the way from 2 to 0 is 1.5; a
    // start from the old end value of 4 would give 3.
    EXPECT_FLOAT_EQ(transform.GetLocalPosition().x, 1.5f);
}

TEST_F(TweenManagerTest, KillLeavesTheValueAndKillWithCompleteJumpsToTheEnd) {
    int stopped = 0;
    int completed = 0;
    core::Transform& other = runtime.CreateGameObject("Other").GetTransform();
    Tween stop = tweens.LocalPosition(transform, Vector3(4, 0, 0), 1.0f)
                     .SetEase(Ease::Linear)
                     .OnComplete([&] { ++stopped; });
    // Loops for ever, so it has no natural end; Kill(true) must still jump to the end value and
    // report completion.
    Tween complete = tweens.LocalPosition(other, Vector3(4, 0, 0), 1.0f)
                         .SetEase(Ease::Linear)
                         .SetLoops(-1)
                         .OnComplete([&] { ++completed; });
    runtime.Frame();
    stop.Kill();
    complete.Kill(true);
    EXPECT_EQ(completed, 1);  // inside the call
    EXPECT_EQ(other.GetLocalPosition().x, 4.0f);
    // The handle is already inert, so the callback must not run a second time.
    complete.Kill(true);
    Frames(4);
    // Still where its single frame left it: 4 * 0.25 = 1.
    EXPECT_FLOAT_EQ(transform.GetLocalPosition().x, 1.0f);
    EXPECT_EQ(other.GetLocalPosition().x, 4.0f);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(stop.IsPlaying());
    EXPECT_FALSE(complete.IsPlaying());
}

TEST_F(TweenManagerTest, KillCompleteBeforeTheFirstStepReadsTheStartAndEnds) {
    bool called = false;
    // No frame has run, and the callback is due within Kill itself, with the remaining 5 s
    // skipped.
    tweens.DelayedCall(5.0f, [&] { called = true; }).Kill(true);
    EXPECT_TRUE(called);
    transform.SetLocalPosition(Vector3(0, 1, 2));
    // The tween is still in its delay and has not read a start value. Kill(true) has to read it
    // before writing the end, or y = 1 and z = 2 would be lost.
    tweens.LocalPosition(transform, Axis::X, 3.0f, 1.0f).SetDelay(1.0f).Kill(true);
    EXPECT_EQ(transform.GetLocalPosition(), Vector3(3, 1, 2));
}

TEST_F(TweenManagerTest, DestroyedTargetsAndOwnersKillTheirTweensSilently) {
    core::GameObject& holder = runtime.CreateGameObject("Window");
    Fader& fader = holder.AddComponent<Fader>();
    core::GameObject& owner = runtime.CreateGameObject("Owner");
    float value = 0.0f;
    int callbacks = 0;
    const auto count = [&] { ++callbacks; };
    Tween move = tweens.LocalPosition(transform, Vector3(4, 0, 0), 1.0f).OnComplete(count);
    // The fader is passed twice because it is both the opacity to animate and the component whose
    // lifetime the tween depends on.
    Tween fade = tweens.Opacity(fader, fader, 0.0f, 1.0f).OnComplete(count);
    // Plain getters and setters name no object, so the owner is passed explicitly; without one,
    // the destruction of an object could not end this tween.
    Tween number =
        tweens.Float([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f, &owner)
            .OnComplete(count);
    // Due on the third frame, one frame after its owner is gone, so a missed link would show up as
    // a callback.
    Tween call = tweens.DelayedCall(0.75f, count).SetLink(owner);
    Sequence sequence = tweens.CreateSequence().AppendInterval(1.0f).OnComplete(count);
    sequence.SetLink(holder);
    runtime.Frame();
    EXPECT_LT(fader.opacity, 1.0f);
    runtime.Destroy(object);
    runtime.Destroy(holder);
    runtime.Destroy(owner);
    runtime.Frame();  // the objects go at the end of this frame
    // Taken after the frame that removed the objects, since that frame may still have moved the
    // number. From here on it must stay exactly the same.
    const float valueBefore = value;
    EXPECT_GT(valueBefore, 0.0f);
    // Six more frames are 1.5 s, longer than any of these tweens had left, so a survivor would
    // have completed and been counted.
    Frames(6);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(value, valueBefore);
    EXPECT_FALSE(move.IsPlaying() || fade.IsPlaying() || number.IsPlaying() || call.IsPlaying() ||
                 sequence.IsPlaying());
    EXPECT_EQ(tweens.PlayingCount(), 0u);
}

TEST_F(TweenManagerTest, KillByObjectStopsItsTweensOnly) {
    core::Transform& other = runtime.CreateGameObject("Other").GetTransform();
    tweens.LocalPosition(transform, Vector3(1), 1.0f);
    tweens.LocalScale(transform, Vector3(2), 1.0f);
    tweens.DelayedCall(1.0f, [] {}).SetLink(object);
    Tween kept = tweens.LocalPosition(other, Vector3(1), 1.0f);
    // The transform and its game object are different objects.
    EXPECT_EQ(tweens.Kill(transform), 2);
    EXPECT_EQ(tweens.Kill(object, true), 1);
    // No frame ran and the kill was a plain one, so the position was never touched.
    EXPECT_EQ(transform.GetLocalPosition(), Vector3(0));
    EXPECT_TRUE(kept.IsPlaying());
    EXPECT_EQ(tweens.PlayingCount(), 1u);
}

TEST_F(TweenManagerTest, RotationSlerpsToEulerTargets) {
    tweens.LocalEulerAngles(transform, Vector3(0, 0, 90), 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // The angle of the whole rotation is checked as well as its z: a path that strayed onto
    // another axis could still show the right z.
    EXPECT_NEAR(glm::degrees(glm::angle(transform.GetLocalRotation())), 45.0f, 1e-3f);
    EXPECT_NEAR(transform.GetLocalEulerAngles().z, 45.0f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(transform.GetLocalEulerAngles().z, 90.0f, 1e-3f);
    // The constructor takes w first, so this is the identity rotation, and the angle left at the
    // end must be close to 0.
    tweens.LocalRotation(transform, math::Quaternion(1, 0, 0, 0), 0.5f);
    Frames(2);
    EXPECT_NEAR(glm::angle(transform.GetLocalRotation()), 0.0f, 1e-3f);
}

TEST_F(TweenManagerTest, WorldPositionTweenUnderAMovedParent) {
    core::GameObject& parent = runtime.CreateGameObject("Parent");
    parent.GetTransform().SetLocalPosition(Vector3(10, 0, 0));
    // With false the child keeps its local position, so it now stands at world x = 10 and the
    // tween runs from there to 0.
    transform.SetParent(&parent.GetTransform(), false);
    tweens.Position(transform, Vector3(0, 0, 0), 0.5f).SetEase(Ease::Linear);
    runtime.Frame();
    EXPECT_FLOAT_EQ(transform.GetPosition().x, 5.0f);
    runtime.Frame();
    // World 0 under a parent at x = 10 is local -10: the tween has to convert its world value on
    // each write.
    EXPECT_EQ(transform.GetLocalPosition(), Vector3(-10, 0, 0));
}

TEST_F(TweenManagerTest, LoopsRestartOrYoyo) {
    core::Transform& other = runtime.CreateGameObject("Other").GetTransform();
    bool yoyoDone = false;
    // A loop lasts two frames. A restart that falls exactly on the loop's end already shows the
    // start of the next pass, so x reads 0 on the second frame and never 4.
    tweens.LocalPosition(transform, Axis::X, 4.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    tweens.LocalPosition(other, Axis::X, 4.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { yoyoDone = true; });
    const float restart[] = {2, 0, 2, 0};
    // The two yoyo loops are one trip out and one back: 4 at the turn, then 0 at the end, where
    // the tween completes.
    const float yoyo[] = {2, 4, 2, 0};
    for (int i = 0; i < 4; ++i) {
        runtime.Frame();
        EXPECT_FLOAT_EQ(transform.GetLocalPosition().x, restart[i]) << "frame " << i;
        EXPECT_FLOAT_EQ(other.GetLocalPosition().x, yoyo[i]) << "frame " << i;
    }
    EXPECT_TRUE(yoyoDone);
    // What remains is the endless restart tween.
    EXPECT_EQ(tweens.PlayingCount(), 1u);
}

TEST_F(TweenManagerTest, CompletionCallbacksMayChainNewTweens) {
    std::vector<float> seen;
    tweens.LocalPosition(transform, Axis::Y, 3.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        // The end value must be written before the callback runs, otherwise this would record the
        // value of the step before.
        seen.push_back(transform.GetLocalPosition().y);
        // Starts a tween on the same property from inside the manager's own step, so the manager
        // must cope with additions while it works through its tweens.
        tweens.LocalPosition(transform, Axis::Y, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            seen.push_back(transform.GetLocalPosition().y);
        });
    });
    Frames(2);
    EXPECT_EQ(seen, std::vector<float>{3.0f});
    runtime.Frame();  // the chained tween starts a frame later
    // Chained from 3 to 1 over two frames, so one frame in it stands at 2.
    EXPECT_FLOAT_EQ(transform.GetLocalPosition().y, 2.0f);
    runtime.Frame();
    EXPECT_EQ(seen, (std::vector<float>{3.0f, 1.0f}));
}

TEST_F(TweenManagerTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    // 0.75 s is three frames exactly: the call must be silent after the second, run on the third
    // and not repeat.
    Tween call = tweens.DelayedCall(0.75f, [&] { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(call.IsPlaying());
    runtime.Frame();
    EXPECT_EQ(calls, 1);
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsPlaying());
}

// Uses plain TEST because the fixture's runtime would outlive the test body. Here the runtime and
// its manager die at the inner brace while both handles live on.
TEST(TweenHandleTest, HandlesOutliveTheirManager) {
    Tween tween;
    Sequence sequence;
    {
        core::Runtime runtime;
        auto& tweens = runtime.AddSystem(std::make_unique<TweenManager>(runtime.GetTime()));
        tween = tweens.DelayedCall(1.0f, [] {});
        sequence = tweens.CreateSequence();
        EXPECT_TRUE(tween.IsPlaying());
    }
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(sequence.IsPlaying());
    // The setters still return a usable handle, so a chain on a dead one has to run through
    // without touching the destroyed manager.
    tween.SetDelay(1.0f).Kill(true);
    sequence.AppendInterval(1.0f).Kill(true);
    EXPECT_FALSE(Tween().IsPlaying());
}

}  // namespace
}  // namespace engine::tween
