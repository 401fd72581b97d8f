/*
 * Exercises the camera rig from its smoothing math up to whole flights started through the
 * manager. The tween tests call the step functions directly. The scene tests push touches, wheel
 * turns or pinch events, or call the manager, then run enough frames for the rig to come to rest
 * and read back its position and field of view. The fixture constructs the manager before the
 * scene loads, so the manager meets the rig's camera the way it does at boot. Each scene test
 * starts with the rig at the origin and the zoom at 20 degrees, and the restore tests expect to
 * return there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/SceneManager.h"
#include "framework/api/camera/ICameraManager.h"
#include "framework/camera/CameraManagerImpl.h"
#include "framework/camera/CameraManagerInstaller.h"
#include "framework/camera/CameraStateReport.h"
#include "framework/camera/CameraTargetResolver.h"
#include "framework/camera/DTween.h"
#include "framework/camera/ETween.h"
#include "ioc/CommandBinder.h"
#include "ioc/InjectCommand.h"
#include "ioc/InjectionBinder.h"
#include "ioc/MediationBinder.h"
#include "tests/framework/camera/CameraSceneFixture.h"

namespace framework::camera {
namespace {

using engine::math::Vector2;
using engine::math::Vector3;

// Largest difference allowed, per axis or in degrees, once the rig has had time to settle. A
// spring approaches its target gradually, so exact equality is kept for values that were not
// supposed to move.
constexpr float Settled = 0.01f;

TEST(DTweenTest, ARigAtRestOneUnitAwayArrivesOnThe39thFrameWithoutOvershoot) {
    float x = 1.0f;
    float velocity = 0.0f;
    int arrivedFrame = 0;
    // Zero means "not arrived", so the loop stops at the first arrival and a spring that needs
    // more than 60 frames fails below with 0 instead of looping on.
    for (int frame = 1; frame <= 60 && arrivedFrame == 0; ++frame) {
        const float next = DTween::Step(x, 0.0f, velocity, 11.0f, 1.0f / 60.0f);
        EXPECT_GE(next, 0.0f);
        // Strictly closer on each frame and, with the check above, not past zero: together these
        // rule out both overshoot and stalling.
        EXPECT_LT(next, x);
        x = next;
        // The test is on the squared distance, so 0.0001 means within 0.01 of the target. Frame 39
        // at 1/60 s is 0.65 s of motion.
        if (x * x <= 0.0001f) {
            arrivedFrame = frame;
        }
    }
    EXPECT_EQ(arrivedFrame, 39);
}

// The controllers divide their smoothness by the time scale: while the game is paused the
// spring gets an infinite omega and no time, and must stay where it is rather than turn NaN.
TEST(DTweenTest, AStepOfNoTimeLeavesValueAndVelocityAsTheyWere) {
    float velocity = 0.5f;
    // Floating-point division by zero gives infinity here, and infinity times a zero time step is
    // NaN. NaN compares unequal to everything, so the exact comparisons below fail if one slips
    // into the value or the velocity.
    const float omega = 11.0f / 0.0f;
    EXPECT_EQ(DTween::Step(1.0f, 0.0f, velocity, omega, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 0.5f);
    Vector3 velocity3(0.0f);
    EXPECT_EQ(DTween::Step(Vector3(1, 2, 3), Vector3(0.0f), velocity3, omega, 0.0f),
              Vector3(1, 2, 3));
}

TEST(DTweenTest, RotationsTakeTheShorterWayAndStayUnit) {
    DTweenQuaternion spring{engine::math::Quaternion(1, 0, 0, 0), engine::math::Vector4(0.0f),
                            11.0f};
    // A quaternion and its negation are the same rotation. Negating the target makes its dot
    // product with the starting identity about -0.71, so a spring that blended the components as
    // given would travel the long way round.
    const engine::math::Quaternion target = -engine::math::EulerDegrees(Vector3(0, 90, 0));
    for (int i = 0; i < 120; ++i) {
        spring.Step(target, 1.0f / 60.0f);
        // Checked on each step and not just at the end, since a length that drifts in mid-turn
        // would scale or skew whatever is rotated by it.
        EXPECT_NEAR(glm::length(glm::vec4(spring.position.x, spring.position.y, spring.position.z,
                                          spring.position.w)),
                    1.0f, 1e-5f);
    }
    // The absolute value accepts either sign, because the spring may settle on the target or on
    // its negation and both are the same orientation.
    EXPECT_NEAR(std::abs(glm::dot(spring.position, target)), 1.0f, 1e-4f);
}

TEST(ETweenTest, ClosesTheSameFractionEachStepAndTurnsTheShortWay) {
    // Rate 2 over 0.5 s gives an exponent of -1, so about 0.368 of the distance is left. In the
    // angle case below that leaves 7.36 of the 20 degrees, and the result is 2.64, already wrapped
    // past 360.
    EXPECT_FLOAT_EQ(ETween::Step(1.0f, 0.0f, 2.0f, 0.5f), std::exp(-1.0f));
    // From 350 to 10 degrees is 20 degrees forward, not 340 back.
    EXPECT_NEAR(ETween::StepAngle(350.0f, 10.0f, 2.0f, 0.5f), 10.0f - std::exp(-1.0f) * 20.0f,
                1e-4f);
}

// The rig scene with the camera manager constructed before it loads, as the boot does.
class CameraControllersTest : public CameraSceneFixture {
protected:
    // The order matters: the base builds the runtime and its scene manager, the binder is given
    // that scene manager, the camera manager is constructed from the binder, and the scene is
    // loaded last.
    void SetUp() override {
        CameraSceneFixture::SetUp();
        binder.Bind<engine::core::SceneManager>().ToValue(*scenes);
        binder.Bind<api::camera::ICameraManager>().To<CameraManagerImpl>().ToSingleton();
        // The unchecked downcast holds because the line above binds the interface to this very
        // class. The tests need the concrete type for calls such as Camera().
        manager = std::static_pointer_cast<CameraManagerImpl>(
            binder.GetInstance<api::camera::ICameraManager>());
        LoadScene();
    }

    // Holds one finger down and moves it, then lifts it, and lets the rig settle.
    void Drag(Vector2 from, Vector2 to) {
        Down(0, from.x, from.y);
        Frame();
        for (int step = 1; step <= 10; ++step) {
            // Ten equal steps with a frame after each make the drag arrive as a run of small
            // moves, not as one jump.
            const Vector2 at = from + (to - from) * (static_cast<float>(step) / 10.0f);
            Move(0, at.x, at.y);
            Frame();
        }
        Up(0, to.x, to.y);
        // The lift is handled in the first of these frames; 120 frames are two seconds at the
        // fixture's step.
        Frame(120);
    }

    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, Settled);
        EXPECT_NEAR(actual.y, expected.y, Settled);
        EXPECT_NEAR(actual.z, expected.z, Settled);
    }

    // Members of a derived class are destroyed before those of its base, so the manager reference
    // and the binder are released while the fixture's runtime still exists.
    ioc::InjectionBinder binder;
    std::shared_ptr<CameraManagerImpl> manager;
};

TEST_F(CameraControllersTest, AFocusOneUnitAwayCallsBackOnThe39thFrame) {
    int completedOnFrame = 0;
    int frame = 0;
    // The callback copies the frame counter, which the loop raises before running each frame, so
    // the recorded number counts from 1 and 0 means it has not run.
    Position().Focus(Vector3(1, 0, 0), [&] { completedOnFrame = frame; });
    while (completedOnFrame == 0 && frame < 60) {
        ++frame;
        Frame();
    }
    // The same count as the bare spring over one unit at the same step, so the controller adds no
    // frame of delay and uses the same arrival distance.
    EXPECT_EQ(completedOnFrame, 39);
}

TEST_F(CameraControllersTest, DragsPanTheRigAndStopAtTheBoundsFace) {
    Drag({640, 360}, {560, 360});  // a short drag to the left moves the rig right
    const Vector3 panned = RigPosition();
    // The two bounds show that the rig moved but did not reach the box's face at 10, so the second
    // drag starts from a position that was not clamped.
    EXPECT_GT(panned.x, 0.5f);
    EXPECT_LT(panned.x, 10.0f);
    EXPECT_NEAR(panned.z, 0.0f, Settled);

    Drag({640, 100}, {640, 700});  // far down the screen: the target leaves the box at +Z
    // The second drag is purely vertical, so x must still be what the first one left while z is
    // held at the face.
    ExpectNear(RigPosition(), Vector3(panned.x, 0.0f, 10.0f));
}

TEST_F(CameraControllersTest, PinchesMoveTheZoomWithinItsLimits) {
    struct Case {
        float zoom;
        float pinch;
        float expected;
    };
    // One unit of pinch is 10 degrees, positive zooming in, and the result is held between 2 and
    // 20. So 15 - 10 = 5 and 8 + 10 = 18 pass unchanged, while 5 - 10 = -5 becomes 2 and 15 + 10 =
    // 25 becomes 20.
    const Case cases[] = {{15, +1, 5}, {5, +1, 2}, {8, -1, 18}, {15, -1, 20}};
    for (const Case& c : cases) {
        MainCamera().SetFieldOfView(c.zoom);
        // Resetting after the camera's field of view was set makes the controller take that value
        // as its starting point; without it the pinch would be measured from the previous case's
        // zoom.
        Zoom().ResetCamera();
        // Raising the provider's event directly skips the touch handling, so the amount is exact
        // and does not depend on finger distances.
        Provider().OnPanZoom.Invoke(c.pinch);
        Frame(120);
        EXPECT_NEAR(Zoom().FieldOfView(), c.expected, Settled) << c.zoom << " " << c.pinch;
    }
}

TEST_F(CameraControllersTest, AStartOutsideTheLimitsIsClampedOnceAndPinchesMoveFromThere) {
    // The rig's camera is authored at 60 degrees, above the default limits of 2 to 20.
    EXPECT_FLOAT_EQ(Zoom().FieldOfView(), 20.0f);
    Frame(60);
    EXPECT_FLOAT_EQ(Zoom().FieldOfView(), 20.0f);
    // A pinch of 0.3 is 3 degrees, so the zoom goes from 20 to 17. If the starting 60 were still
    // the base, 57 would be clamped to 20 and the pinch would show no effect.
    Provider().OnPanZoom.Invoke(+0.3f);
    Frame(120);
    EXPECT_NEAR(Zoom().FieldOfView(), 17.0f, Settled);
    Provider().OnPanZoom.Invoke(-0.3f);
    Frame(120);
    EXPECT_NEAR(Zoom().FieldOfView(), 20.0f, Settled);
}

TEST_F(CameraControllersTest, WheelTurnsAndPinchesKeepTheGroundPointTheyZoomAtInPlace) {
    // A wheel turn zooms at the cursor, a pinch between the fingers; at the centre nothing pans.
    struct Case {
        const char* gesture;
        Vector2 at;
        bool wheel;
        float amount;  // wheel notches, or pixels the fingers move apart
    };
    // One wheel notch amounts to 0.3 of zoom, or 3 degrees, so the 14 degrees set below become 11
    // or 17, clear of both limits.
    const Case cases[] = {{"wheel in at the top left", {300, 200}, true, 1},
                          {"wheel out at the bottom right", {1000, 600}, true, -1},
                          {"pinch out right of centre", {900, 360}, false, 60},
                          {"wheel in at the centre", {640, 360}, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        MainCamera().SetFieldOfView(14);
        Zoom().ResetCamera();
        Position().ResetCamera();
        const Vector3 rig = RigPosition();
        // The ground point is taken before the gesture, with the rig and zoom freshly reset; the
        // same screen position must still show this point after the zoom.
        const Vector3 under = Position().GroundPointUnder(Vector3(c.at, 0));
        if (c.wheel) {
            MouseMove(c.at.x, c.at.y);
            // The cursor's move gets its own frame before the wheel turns, so the wheel acts on a
            // cursor that is already in place.
            Frame();
            Wheel(c.amount);
            Frame();
        } else {
            // The fingers start 40 pixels either side of the point, 80 apart, and each moves by
            // half the amount.
            const Vector2 half(40, 0);
            Down(0, c.at.x - half.x, c.at.y);
            Down(1, c.at.x + half.x, c.at.y);
            Frame();
            for (int step = 1; step <= 4; ++step) {
                // For an amount of 60 each finger moves 7.5 pixels a step, from 40 to 70 pixels
                // off centre. Both move by the same distance in the same frame, so their midpoint
                // stays on the tested point.
                const Vector2 spread(half.x + c.amount / 2 * step / 4, 0);
                Move(0, c.at.x - spread.x, c.at.y);
                Move(1, c.at.x + spread.x, c.at.y);
                Frame();
            }
            Up(0, c.at.x - half.x - c.amount / 2, c.at.y);
            Up(1, c.at.x + half.x + c.amount / 2, c.at.y);
        }
        Frame(120);
        // Guards the check below, which would pass trivially if the gesture had not zoomed at all.
        EXPECT_GT(std::abs(Zoom().FieldOfView() - 14.0f), 1.0f);
        ExpectNear(Position().GroundPointUnder(Vector3(c.at, 0)), under);
        // This is the middle of the 1280 by 720 screen, where a zoom already keeps the point in
        // place and the rig must stay. Elsewhere the point can be held only by moving the rig, so
        // a minimum movement is required.
        if (c.at == Vector2(640, 360)) {
            ExpectNear(RigPosition(), rig);
        } else {
            EXPECT_GT(glm::length(RigPosition() - rig), 0.2f);
        }
    }
}

TEST_F(CameraControllersTest, NewZoomLimitsBringTheZoomInsideAtOnce) {
    MainCamera().SetFieldOfView(3);
    Zoom().ResetCamera();
    // The vector holds the lower limit in x and the upper one in y. The zoom of 3 lies inside the
    // default limits but below the new 5, and it must rise without a pinch to trigger it.
    manager->ZoomOutMinMax(Vector2(5, 8));
    EXPECT_EQ(manager->ZoomOutMinMax(), Vector2(5, 8));
    Frame(120);
    EXPECT_NEAR(Zoom().FieldOfView(), 5.0f, Settled);
}

TEST_F(CameraControllersTest, ALockedCameraIgnoresDragsAndPinchesUntilUnlocked) {
    manager->SetCameraLockState(true);
    EXPECT_TRUE(manager->IsCameraLocked());
    const float zoom = Zoom().FieldOfView();
    Drag({640, 360}, {560, 360});
    Provider().OnPanZoom.Invoke(-1.0f);
    Frame(60);
    // Exact equality, because a locked rig must not have moved at all, not even by a distance
    // within the tolerance.
    EXPECT_EQ(RigPosition(), Vector3(0.0f));
    EXPECT_FLOAT_EQ(Zoom().FieldOfView(), zoom);
    // The lock leaves the handlers attached and makes them ignore what arrives. A flight started
    // by Focus works differently and removes them, as the next test shows.
    EXPECT_EQ(Provider().OnSingleTouchBegin.Count(), 1u);  // still attached
    EXPECT_EQ(Provider().OnPanZoom.Count(), 1u);

    manager->SetCameraLockState(false);
    // The same drag as before now moves the rig, which shows that the lock was what stopped it.
    Drag({640, 360}, {560, 360});
    EXPECT_GT(RigPosition().x, 0.5f);
}

TEST_F(CameraControllersTest, ASecondFocusReplacesTheFirstAndOnlyItsCallbackRuns) {
    int first = 0;
    int second = 0;
    manager->Focus(Vector3(5, 0, 5), 30.0f, false, [&] { ++first; });
    // Five frames leave the first flight under way, so the second call interrupts it instead of
    // following it.
    Frame(5);
    manager->Focus(Vector3(-5, 0, 2), 40.0f, true, [&] { ++second; });
    EXPECT_EQ(Provider().OnSingleTouchBegin.Count(), 0u);  // gestures detached while flying
    Frame(150);
    // The replaced flight's callback is dropped, not called early or late; a caller cannot count
    // on it when another focus may come in.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ExpectNear(RigPosition(), Vector3(-5, 0, 2));
    // 40 degrees is above the pinch limit of 20, so the zoom given to a focus is not held to the
    // limits that pinches obey.
    EXPECT_NEAR(Zoom().FieldOfView(), 40.0f, Settled);
    // The second focus passed true and leaves the camera locked on arrival. The handlers are
    // attached again all the same, so from here it is the lock that holds back gestures.
    EXPECT_TRUE(manager->IsCameraLocked());
    EXPECT_EQ(Provider().OnSingleTouchBegin.Count(), 1u);
}

TEST_F(CameraControllersTest, AFocusedPointAboveTheGroundEndsOnIt) {
    int done = 0;
    manager->Focus(Vector3(3, 4, 2), 60.0f, false, [&] { ++done; });
    Frame(150);
    EXPECT_EQ(done, 1);
    // The height is simply dropped: (3, 4, 2) ends at (3, 0, 2), with x and z unchanged, not at
    // the point where a line of sight would meet the ground.
    ExpectNear(RigPosition(), Vector3(3, 0, 2));
}

TEST_F(CameraControllersTest, UnfocusAndRestoreFliesBackToWhereTheFocusStarted) {
    manager->Focus(Vector3(6, 0, -3), 30.0f, true, {});
    Frame(150);
    int restored = 0;
    manager->UnfocusAndRestore([&] { ++restored; });
    Frame(150);
    EXPECT_EQ(restored, 1);
    ExpectNear(RigPosition(), Vector3(0.0f));
    // The zoom returns to the clamped 20 the flight started from, not to the 60 authored in the
    // scene, and the lock set by the focus is released as well.
    EXPECT_NEAR(Zoom().FieldOfView(), 20.0f, Settled);
    EXPECT_FALSE(manager->IsCameraLocked());
}

TEST_F(CameraControllersTest, TrackingFollowsAndStopTrackPositionAndRestoreReturns) {
    engine::core::GameObject& bus = Object("Bus");
    manager->TrackPosition(&bus, 35.0f);
    EXPECT_TRUE(manager->IsCameraLocked());
    // The rig first settles where the object stands; moving the object afterwards shows that its
    // position is read continuously and not just when tracking begins.
    Frame(120);
    bus.GetTransform().SetPosition(Vector3(-2, 0, 8));
    Frame(120);
    ExpectNear(RigPosition(), Vector3(-2, 0, 8));
    EXPECT_NEAR(Zoom().FieldOfView(), 35.0f, Settled);

    int restored = 0;
    manager->StopTrackPositionAndRestore([&] { ++restored; });
    Frame(150);
    EXPECT_EQ(restored, 1);
    ExpectNear(RigPosition(), Vector3(0.0f));
    EXPECT_NEAR(Zoom().FieldOfView(), 20.0f, Settled);
    EXPECT_FALSE(manager->IsCameraLocked());
}

TEST_F(CameraControllersTest, TheManagerFindsTheSceneCamera) {
    // Compares addresses, so a different camera with the same settings would not pass.
    EXPECT_EQ(manager->Camera().Get(), &MainCamera());
}

TEST_F(CameraControllersTest, ScriptedTapsFindObjectsOnScreenAndTheStateReportsTheCamera) {
    CameraTargetResolver resolver(*runtime);
    const auto red = resolver.ScreenPointOfObject("RedBox");
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(*red, ScreenPointOf("RedBox"));
    EXPECT_FALSE(resolver.ScreenPointOfObject("NoSuchBox").has_value());
    // This resolver was constructed without a UI resolver, so a UI path gets an empty answer and
    // not an error.
    EXPECT_FALSE(resolver.ScreenPointOfUiPath("Canvas/Button").has_value());
    Object("RedBox").SetActive(false);
    EXPECT_FALSE(resolver.ScreenPointOfObject("RedBox").has_value());

    manager->Focus(Vector3(2, 0, 1), 45.0f, false, {});
    Frame(150);
    // The reported position is an array in x, y, z order and the zoom is the field of view in
    // degrees, so index 2 is the ground's second axis.
    const auto state = CameraStateReport::Collect(Scene());
    ASSERT_TRUE(state.is_object());
    EXPECT_NEAR(state["position"][0].get<float>(), 2.0f, Settled);
    EXPECT_NEAR(state["position"][2].get<float>(), 1.0f, Settled);
    EXPECT_NEAR(state["zoom"].get<float>(), 45.0f, Settled);
}

TEST(CameraManagerInstallerTest, BindsTheManagerForEveryContextAndConstructsItAtBoot) {
    ioc::InjectionBinder injection;
    ioc::MediationBinder mediation(injection);
    ioc::CommandBinder commands(injection);
    CameraManagerInstaller installer;
    installer.MapDependencies(injection, mediation, commands);
    // The dynamic cast yields null for another implementation, so this checks which class is bound
    // and not merely that something is.
    EXPECT_NE(std::dynamic_pointer_cast<CameraManagerImpl>(
                  injection.GetInstance<api::camera::ICameraManager>()),
              nullptr);
    // A fatal check, because the next line indexes the first command.
    ASSERT_EQ(installer.BootSequenceCommands().size(), 1u);
    EXPECT_EQ(installer.BootSequenceCommands()[0].type,
              std::type_index(typeid(ioc::InjectCommand<api::camera::ICameraManager>)));
}

}  // namespace
}  // namespace framework::camera
