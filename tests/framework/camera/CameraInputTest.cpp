/*
 * Feeds raw finger, mouse and wheel events through the rig scene and checks which gestures and
 * clicks come out. Each test queues events, runs a frame so that they are handled, and compares
 * the counters filled by a listener on the scene's input provider; clicks are counted by the
 * receivers in the scene. Counters add up over a test unless it resets them, so later expectations
 * include earlier gestures. Where a press starts decides whether it belongs to the camera or to
 * the UI, and how long it lasts decides whether it ends as a tap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/camera/CameraSceneFixture.h"

namespace framework::camera {
namespace {

using engine::math::Vector3;

// Counts the gestures a provider raises.
struct Gestures {
    int begins = 0;
    int holds = 0;
    int ends = 0;
    // Keeps each amount in the order raised, so a test can check both how many pinches came and
    // how large they were.
    std::vector<float> zooms;

    // The handlers capture this object's address, so it must stay in place while the provider can
    // raise events. Assigning a fresh value to it clears the counters and leaves the handlers
    // working.
    void Listen(InputProvider& provider) {
        provider.OnSingleTouchBegin.Add([this](const Vector3&) { ++begins; });
        provider.OnSingleTouchHold.Add([this](const Vector3&) { ++holds; });
        provider.OnSingleTouchEnded.Add([this](const Vector3&) { ++ends; });
        provider.OnPanZoom.Add([this](float delta) { zooms.push_back(delta); });
    }
};

class CameraInputTest : public CameraSceneFixture {
protected:
    void SetUp() override {
        CameraSceneFixture::SetUp();
        LoadScene();
        // The provider belongs to a component in the scene, so listening is possible only after
        // loading.
        gestures.Listen(Provider());
    }

    Gestures gestures;
};

TEST_F(CameraInputTest, ATouchIsATapOnlyWhenItEndsWithinThreeTenthsOfASecond) {
    struct Case {
        int heldFrames;
        int ends;
    };
    // 12 frames are 0.2 s, 30 frames 0.5 s at 60 frames per second.
    for (const Case& c : {Case{12, 1}, Case{30, 0}}) {
        gestures = {};
        Down(0, 640, 360);
        Frame();
        for (int i = 1; i < c.heldFrames; ++i) {
            // The frame of the touch itself raises the begin and each later one a hold, so 12 held
            // frames give 11 holds.
            Move(0, 640.0f + static_cast<float>(i), 360);
            Frame();
        }
        // The finger lifts well away from where it went down, yet the short touch still ends as a
        // tap: time decides, not distance.
        Up(0, 700, 360);
        Frame(2);
        EXPECT_EQ(gestures.begins, 1) << c.heldFrames;
        EXPECT_EQ(gestures.holds, c.heldFrames - 1) << c.heldFrames;
        EXPECT_EQ(gestures.ends, c.ends) << c.heldFrames;
    }
}

TEST_F(CameraInputTest, ATouchThatStartsOnTheUiRaisesNothingEvenWhenItLeavesIt) {
    const Vector3 before = RigPosition();
    Down(0, 50, 50);  // inside the panel at the top left
    Frame();
    Move(0, 640, 360);
    Frame();
    Move(0, 900, 600);
    Frame();
    Up(0, 900, 600);
    Frame(30);
    EXPECT_EQ(gestures.begins + gestures.holds + gestures.ends, 0);
    // Exact equality: the movement after leaving the panel must not have reached the rig at all.
    EXPECT_EQ(RigPosition(), before);

    Tap(640, 360);  // the next touch off the UI is the camera's again
    EXPECT_EQ(gestures.begins, 1);
    EXPECT_EQ(gestures.ends, 1);
}

TEST_F(CameraInputTest, AGestureThatHadTwoFingersNeverTurnsIntoASingleTouch) {
    Down(0, 600, 360);
    Down(1, 680, 360);
    Frame();
    // One finger is left and goes on moving, which looks just like a drag; it must raise neither a
    // begin nor a hold.
    Up(1, 680, 360);
    Frame();
    Move(0, 620, 380);
    Frame();
    Up(0, 620, 380);
    Frame(2);  // the screen reports no touches before the next one counts
    EXPECT_EQ(gestures.begins + gestures.holds + gestures.ends, 0);

    Tap(640, 360);
    EXPECT_EQ(gestures.begins, 1);
    EXPECT_EQ(gestures.ends, 1);
}

TEST_F(CameraInputTest, TwoFingersMovingApartPinchAndAStationaryFingerDoesNot) {
    Down(0, 600, 360);
    Down(1, 680, 360);
    Frame();
    Move(0, 590, 360);
    Move(1, 690, 360);  // 20 pixels further apart
    Frame();
    ASSERT_EQ(gestures.zooms.size(), 1u);
    EXPECT_FLOAT_EQ(gestures.zooms[0], 1.0f);

    // The gap grows to 130 pixels, but nothing is raised because both fingers must move in the
    // frame.
    Move(0, 560, 360);  // finger 1 stays where it is
    Frame();
    Move(0, 600, 360);
    Move(1, 650, 360);  // together again: a negative amount
    Frame();
    ASSERT_EQ(gestures.zooms.size(), 2u);
    // The gap goes from 130 to 50 pixels, and -80 at 0.05 per pixel is -4. The base is 130 and not
    // the 100 of the last pinch, so the distance is followed even through a frame that raises
    // nothing.
    EXPECT_FLOAT_EQ(gestures.zooms[1], (50.0f - 130.0f) * 0.05f);
    EXPECT_EQ(gestures.begins + gestures.holds + gestures.ends, 0);
}

TEST_F(CameraInputTest, ATapClicksTheFirstClickableReceiverAlongItsRay) {
    struct Case {
        bool glassClickable;
        int glassClicks;
        int blueClicks;
    };
    // The glass stands in front of the blue box on the same ray. When it is not clickable it lets
    // the tap through to the box behind; when it is, it takes the click and the blue box gets
    // none.
    for (const Case& c : {Case{false, 0, 1}, Case{true, 1, 0}}) {
        auto& glass = Get<TestClickReceiver>("GlassBox");
        auto& blue = Get<TestClickReceiver>("BlueBox");
        glass.clicks = blue.clicks = 0;
        glass.clickable(c.glassClickable);
        const auto point = ScreenPointOf("BlueBox");
        Tap(point.x, point.y);
        EXPECT_EQ(glass.clicks, c.glassClicks);
        EXPECT_EQ(blue.clicks, c.blueClicks);
        // The nearer box on the ignore-ray-casts layer never takes the click.
        EXPECT_EQ(Get<TestClickReceiver>("IgnoredBox").clicks, 0);
    }
}

TEST_F(CameraInputTest, ALongTouchClicksNothing) {
    const auto point = ScreenPointOf("RedBox");
    // 30 frames are half a second, over the tap limit of 0.3 s; the 5 frames below are about 0.08
    // s.
    Tap(point.x, point.y, 30);
    EXPECT_EQ(Get<TestClickReceiver>("RedBox").clicks, 0);
    Tap(point.x, point.y, 5);
    EXPECT_EQ(Get<TestClickReceiver>("RedBox").clicks, 1);
}

TEST_F(CameraInputTest, TheMouseDrivesTheSameGesturesAndFingersTakeThemBack) {
    // Scroll-wheel axis values: a notch reads 0.1 and zooms by 0.3; 0.001 is noise.
    MouseMove(640, 360);
    Wheel(1.0f);
    Frame();
    Wheel(0.01f);
    Frame();
    // Still one entry after two wheel turns: the second, a hundredth of a notch, was discarded and
    // not raised as a tiny zoom.
    ASSERT_EQ(gestures.zooms.size(), 1u);
    EXPECT_FLOAT_EQ(gestures.zooms[0], 0.3f);

    const auto point = ScreenPointOf("RedBox");
    MouseMove(point.x, point.y);
    MouseButton(true);
    Frame();
    MouseButton(false);
    Frame();
    EXPECT_EQ(gestures.begins, 1);
    EXPECT_EQ(gestures.ends, 1);
    EXPECT_EQ(Get<TestClickReceiver>("RedBox").clicks, 1);

    Tap(point.x, point.y);
    // Totals include the mouse click above, so each input added exactly one end and one click,
    // with no touch counted twice through the mouse.
    EXPECT_EQ(gestures.ends, 2);
    EXPECT_EQ(Get<TestClickReceiver>("RedBox").clicks, 2);
}

TEST_F(CameraInputTest, AMousePressOrAWheelOnTheUiIsTheUis) {
    MouseMove(50, 50);
    MouseButton(true);
    Frame();
    // The press began on the panel, so moving off it and releasing over the scene still gives the
    // camera nothing.
    MouseMove(640, 360);
    Frame();
    MouseButton(false);
    Frame();
    EXPECT_EQ(gestures.begins + gestures.holds + gestures.ends, 0);

    MouseMove(50, 50);
    Wheel(1.0f);
    Frame();
    EXPECT_TRUE(gestures.zooms.empty());
    // A wheel turn has no start to remember and is judged by where the cursor is now, so moving
    // off the panel is enough to zoom again.
    MouseMove(640, 360);
    Wheel(1.0f);
    Frame();
    EXPECT_EQ(gestures.zooms.size(), 1u);
}

}  // namespace
}  // namespace framework::camera
