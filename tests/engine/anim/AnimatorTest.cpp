/*
 * Runs an Animator inside a real Runtime and checks the states, parameters, warnings and
 * transforms it produces. The fixture builds a small bus hierarchy and one controller, and sets a
 * step of 0.1 s, so expected values follow from counting frames. Tests start a state with Play or
 * set parameters, run frames, then read the animator or the moved objects; parameter changes take
 * effect on transitions when a frame runs. A last test builds its own two-layer controller to
 * check blending by weight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine::anim {
namespace {

using core::LogLevel;
using math::Vector3;

// Door, brush and locomotion states of one controller, stepped in frames of 0.1 s.
constexpr const char* TestController = R"({
  "parameters": [
    {"name": "Open", "type": "trigger"},
    {"name": "Walk", "type": "bool"},
    {"name": "Stop", "type": "bool"},
    {"name": "MoveSpeed", "type": "float", "default": 0.5},
    {"name": "Level", "type": "int", "default": 2}
  ],
  "clips": {
    "DoorOpen": {"curves": [{"path": "Body/Door", "property": "position",
      "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 2]}]}]},
    "Spin": {"curves": [{"path": "Brush", "property": "rotation",
      "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 360, 0]}]}]},
    "Left": {"curves": [{"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}]}]},
    "Right": {"curves": [{"property": "position", "keys": [{"time": 0, "value": [10, 0, 0]}]}]}
  },
  "layers": [{
    "defaultState": "Closed",
    "states": [
      {"name": "Closed", "transitions": [
        {"to": "DoorOpen", "conditions": [{"parameter": "Open"}]}]},
      {"name": "DoorOpen", "clip": "DoorOpen", "transitions": [
        {"to": "Closed", "exitTime": 1.5}]},
      {"name": "BrushOn", "clip": "Spin", "loop": true, "transitions": [
        {"to": "Closed", "exitTime": 0.5, "conditions": [{"parameter": "Stop"}]}]},
      {"name": "Idle", "transitions": [
        {"to": "Walk", "conditions": [{"parameter": "Walk"}]}]},
      {"name": "Walk", "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Walk", "mode": "false"}]},
        {"to": "Run", "conditions": [{"parameter": "MoveSpeed", "mode": "greater", "value": 2}]}]},
      {"name": "Run", "transitions": [
        {"to": "Walk", "conditions": [{"parameter": "MoveSpeed", "mode": "less", "value": 2}]}]},
      {"name": "Resting"},
      {"name": "Left", "clip": "Left", "transitions": [
        {"to": "Right", "duration": 1, "conditions": [{"parameter": "Walk"}]}]},
      {"name": "Right", "clip": "Right"}
    ],
    "anyState": [
      {"to": "Resting", "conditions": [{"parameter": "Level", "mode": "equals", "value": 0}]}
    ]
  }]
})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // With this step, n frames advance a state by n * 0.1 s, which is where the frame counts
        // in the tests come from.
        runtime.GetTime().SetFixedDeltaTime(0.1f);
        // Looks the door up by the path the DoorOpen clip uses, so the tests watch the object that
        // path leads to. The hierarchy must exist by now, and it does: members are initialised
        // before the constructor body runs.
        door = &bus.GetTransform().Find("Body/Door")->GetGameObject();
        // Added last, once the children named by the clips' paths are in place. The clips without
        // a path move the bus itself.
        animator = &bus.AddComponent<Animator>(
            AnimatorController::FromJson(nlohmann::json::parse(TestController), "test"));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame();
        }
    }

    core::GameObject& Child(core::GameObject& parent, const char* name) {
        core::GameObject& child = runtime.CreateGameObject(name);
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }

    float DoorZ() const { return door->GetTransform().GetLocalPosition().z; }

    core::LogCapture log;
    // Declaration order matters here. The objects below are created from runtime, so it must come
    // before them, and log comes before runtime so that it also outlives it.
    core::Runtime runtime;
    core::GameObject& bus = runtime.CreateGameObject("Bus");
    core::GameObject& body = Child(bus, "Body");
    core::GameObject& brush = Child(bus, "Brush");
    core::GameObject* door = &Child(body, "Door");
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPlaysAStateByNameAtANormalisedTime) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Closed");
    // Play switches at once, without waiting for a frame. The clip lasts 1 s, so one frame moves
    // 0.5 on to 0.6, and the door, which travels from 0 to 2, stands at 0.6 * 2 = 1.2.
    animator->Play("DoorOpen", 0, 0.5f);
    EXPECT_TRUE(animator->IsInState("DoorOpen"));
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.5f);
    Frames(1);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.6f, 1e-5f);
    EXPECT_NEAR(DoorZ(), 1.2f, 1e-5f);
}

TEST_F(AnimatorTest, AOnceClipMovesTheChildToItsEndAndKeepsItThere) {
    animator->Play("DoorOpen");
    Frames(5);
    EXPECT_NEAR(DoorZ(), 1.0f, 1e-5f);
    Frames(7);  // 1.2 s: past the end, before the exit time
    EXPECT_TRUE(animator->IsInState("DoorOpen"));
    EXPECT_GT(animator->GetNormalizedTime(), 1.0f);
    EXPECT_FLOAT_EQ(DoorZ(), 2.0f);
    // The clip has ended, but the animator still writes its last pose each frame, so a position
    // set from outside is replaced by (0, 0, 2) on the next one.
    door->GetTransform().SetLocalPosition(Vector3(0, 5, 0));
    Frames(1);
    EXPECT_EQ(door->GetTransform().GetLocalPosition(), Vector3(0, 0, 2));
}

TEST_F(AnimatorTest, ALoopingClipKeepsTurningItsChild) {
    // The keys go from 0 to 360 degrees about Y, which are the same orientation. The turn shows
    // only if the angles are interpolated; blending between the two end rotations would leave the
    // brush still. The clip lasts 2 s, so 5 frames are 0.5 s, or 90 degrees, and +Z comes to point
    // along +X.
    animator->Play("BrushOn");
    auto facing = [&] { return brush.GetTransform().GetLocalRotation() * Vector3(0, 0, 1); };
    Frames(5);  // a quarter turn about Y
    EXPECT_NEAR(facing().x, 1.0f, 1e-4f);
    EXPECT_NEAR(facing().z, 0.0f, 1e-4f);
    Frames(10);  // three quarters
    EXPECT_NEAR(facing().x, -1.0f, 1e-4f);
    Frames(10);  // a whole turn and a quarter: into the second loop
    // Normalised time isn't wrapped when a clip loops: the whole part counts finished loops. 25
    // frames are 2.5 s of a 2 s clip, hence 1.25. The exit time of 0.5 has been passed, but Stop
    // is false, so the state holds.
    EXPECT_NEAR(animator->GetNormalizedTime(), 1.25f, 1e-4f);
    EXPECT_NEAR(facing().x, 1.0f, 1e-4f);
    EXPECT_TRUE(animator->IsInState("BrushOn"));
}

TEST_F(AnimatorTest, ParametersOfEachKindKeepTheirDefaultsAndValues) {
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.5f);
    EXPECT_EQ(animator->GetInteger("Level"), 2);
    animator->SetBool("Walk", true);
    animator->SetFloat("MoveSpeed", 3.25f);
    animator->SetInteger("Level", -4);
    EXPECT_TRUE(animator->GetBool("Walk"));
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 3.25f);
    EXPECT_EQ(animator->GetInteger("Level"), -4);
    // Ids are the names' hashes, as code that looks a name up once keeps them.
    const int32_t walk = Animator::StringToHash("Walk");
    animator->SetBool(walk, false);
    EXPECT_FALSE(animator->GetBool("Walk"));
    // Pins one hash as a literal. The checks above would still agree with each other if the hash
    // function changed; this one would not.
    EXPECT_EQ(Animator::StringToHash("Idle"), 2081823275);
    // Correct use of names, kinds and ids must log nothing at all.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnimatorTest, UnknownNamesAndWrongKindsWarnOnceNamingTheObject) {
    // The name is used three times, twice to set and once to get, but the list below holds a
    // single warning for it. The get returns false for the unknown name.
    animator->SetBool("Jump", true);
    animator->SetBool("Jump", true);
    EXPECT_FALSE(animator->GetBool("Jump"));
    // A setter of the wrong kind warns and leaves the bool as it was.
    animator->SetFloat("Walk", 1.0f);
    EXPECT_FALSE(animator->GetBool("Walk"));
    animator->Play("Flying");
    EXPECT_TRUE(animator->IsInState("Closed"));
    // The controller has layer 0 only. The state name is valid, so the warning must be about the
    // layer.
    animator->Play("Closed", 3);
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "Animator on 'Bus' has no parameter 'Jump'",
                  "Animator on 'Bus' parameter 'Walk' is a bool, not a float",
                  "Animator on 'Bus' has no state 'Flying' in layer 0",
                  "Animator on 'Bus' has no layer 3",
              }));
}

TEST_F(AnimatorTest, TransitionsFollowBoolFloatAndIntParameters) {
    animator->Play("Idle");
    struct Step {
        const char* change;
        const char* expected;
    };
    // Each step changes one parameter and runs one frame. MoveSpeed 3 is above 2 and leads from
    // Walk to Run; 1 is below 2 and leads back. Level 0 meets the any-state condition, so Resting
    // is reached although Idle has no transition to it. Resting has no transitions of its own, so
    // Level 1 changes nothing. The empty step checks that the defaults alone trigger nothing.
    const Step steps[] = {
        {"", "Idle"},       {"Walk=1", "Walk"},     {"MoveSpeed=3", "Run"}, {"MoveSpeed=1", "Walk"},
        {"Walk=0", "Idle"}, {"Level=0", "Resting"}, {"Level=1", "Resting"},
    };
    for (const Step& step : steps) {
        const std::string change = step.change;
        if (change == "Walk=1" || change == "Walk=0") {
            animator->SetBool("Walk", change == "Walk=1");
        } else if (change.starts_with("MoveSpeed=")) {
            // 10 is the length of "MoveSpeed=", and 6 below that of "Level=", so just the number
            // is parsed.
            animator->SetFloat("MoveSpeed", std::stof(change.substr(10)));
        } else if (change.starts_with("Level=")) {
            animator->SetInteger("Level", std::stoi(change.substr(6)));
        }
        Frames(1);
        EXPECT_EQ(animator->GetCurrentStateName(), step.expected) << "after " << step.change;
    }
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesIt) {
    animator->Play("Idle");
    animator->SetTrigger("Open");  // nothing from Idle tests it: it stays set
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // The trigger set during Idle is still waiting, so Closed leaves for DoorOpen in the first
    // frame. That transition uses it up, which is why the second visit to Closed lasts.
    animator->Play("Closed");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("DoorOpen"));
    animator->Play("Closed");
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Closed")) << "the trigger fired twice";

    animator->SetTrigger("Open");
    animator->ResetTrigger("Open");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(AnimatorTest, ExitTimesWaitForTheirPointOfTheState) {
    animator->Play("DoorOpen");
    // The exit time of 1.5 is in lengths of the 1 s clip. The checks are at 1.4 and 1.6, clear of
    // 1.5 itself, where summed steps of 0.1 may round either way.
    Frames(14);  // 1.4
    EXPECT_TRUE(animator->IsInState("DoorOpen"));
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Closed"));

    // Looping, the exit time comes round once a loop: set after it, the bool waits a loop.
    animator->Play("BrushOn");
    // Spin lasts 2 s, so 14 frames are 0.7 of a loop. Exit time 0.5 of this loop is already past
    // when Stop is set, and the next chance is at 1.5: at 1.4 the state holds, and 31 frames in
    // all make 1.55, where it leaves.
    Frames(14);  // 0.7 of the first loop
    animator->SetBool("Stop", true);
    Frames(14);  // 1.4
    EXPECT_TRUE(animator->IsInState("BrushOn"));
    Frames(3);  // 1.55
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(AnimatorTest, ATransitionWithADurationCrossFadesThePose) {
    animator->Play("Left");
    Frames(1);
    EXPECT_FLOAT_EQ(bus.GetTransform().GetLocalPosition().x, 0.0f);
    animator->SetBool("Walk", true);
    // The first frame starts the fade at weight 0 and the next five add 0.1 each, so x is halfway
    // between 0 and 10. The old state remains the current one until the fade is complete, five
    // frames later.
    Frames(6);  // the fade starts in the first of these frames
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_TRUE(animator->IsInState("Left"));
    EXPECT_NEAR(bus.GetTransform().GetLocalPosition().x, 5.0f, 1e-4f);
    Frames(5);
    EXPECT_TRUE(animator->IsInState("Right"));
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(bus.GetTransform().GetLocalPosition().x, 10.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorOrOneOnAnInactiveObjectHoldsStill) {
    animator->Play("DoorOpen");
    animator->SetEnabled(false);
    Frames(3);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(), 0.0f);
    // A disabled animator isn't merely skipped; the system no longer counts it.
    EXPECT_EQ(runtime.GetSystem<AnimationSystem>()->AnimatorCount(), 0u);
    animator->SetEnabled(true);
    bus.SetActive(false);
    Frames(3);
    EXPECT_FLOAT_EQ(DoorZ(), 0.0f);
    bus.SetActive(true);
    animator->SetSpeed(2.0f);
    // At double speed one frame is 0.2 s, so z is 0.2 * 2 = 0.4. It also shows that DoorOpen
    // survived being disabled and deactivated: the default state has no clip and would leave the
    // door at 0.
    Frames(1);
    EXPECT_NEAR(DoorZ(), 0.4f, 1e-5f);
}

TEST_F(AnimatorTest, AMissingChildIsAWarningAndTheRestStillAnimates) {
    // The fixture's door pointer must not be used after this, so the test reads normalised times
    // and never calls DoorZ.
    runtime.Destroy(*door);
    Frames(1);
    core::GameObject& other = runtime.CreateGameObject("Washer");
    Child(other, "Brush");
    // Both animators share one controller but keep their own state. The washer has a Brush and no
    // Body/Door, so one path is missing and the other still resolves. After 5 frames it is 0.5 s
    // into the 2 s Spin, or 0.25, while the bus is at 0.5 of its 1 s clip.
    Animator& washer = other.AddComponent<Animator>(animator->GetController());
    washer.Play("BrushOn");
    animator->Play("DoorOpen");
    Frames(5);
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Animator on 'Washer' has no child 'Body/Door' to animate"));
    EXPECT_TRUE(washer.IsInState("BrushOn"));
    EXPECT_NEAR(washer.GetNormalizedTime(), 0.25f, 1e-5f);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-5f);
}

TEST(AnimatorLayerTest, LaterLayersOverrideEarlierOnesByTheirWeight) {
    core::Runtime runtime;
    runtime.GetTime().SetFixedDeltaTime(0.1f);
    core::GameObject& lift = runtime.CreateGameObject("Lift");
    Animator& animator =
        lift.AddComponent<Animator>(AnimatorController::FromJson(nlohmann::json::parse(R"({
          "clips": {
            "Low": {"curves": [{"property": "position", "keys": [{"time": 0, "value": [1, 0, 0]}]},
                               {"property": "scale", "keys": [{"time": 0, "value": [2, 2, 2]}]}]},
            "High": {"curves": [{"property": "position", "keys": [{"time": 0, "value": [1, 4, 0]}]}]}
          },
          "layers": [
            {"states": [{"name": "Base", "clip": "Low", "loop": true}]},
            {"weight": 0.5, "states": [{"name": "Empty"}, {"name": "Over", "clip": "High"}]}
          ]
        })"),
                                                                 "layers"));
    // Neither layer names a default state, so each starts in its first one. Layer 1 is then in
    // Empty, which has no clip, and its weight of 0.5 pulls nothing away from layer 0.
    runtime.Frame();
    EXPECT_EQ(lift.GetTransform().GetLocalPosition(), Vector3(1, 0, 0));
    animator.Play("Over", 1);
    runtime.Frame();
    EXPECT_EQ(animator.GetCurrentStateName(1), "Over");
    EXPECT_EQ(animator.GetCurrentStateName(0), "Base");
    // Layer 1 blends half way from (1, 0, 0) to (1, 4, 0). Its clip has no scale curve, so the
    // scale from layer 0 comes through unblended.
    EXPECT_EQ(lift.GetTransform().GetLocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(lift.GetTransform().GetLocalScale(), Vector3(2, 2, 2));
}

}  // namespace
}  // namespace engine::anim
