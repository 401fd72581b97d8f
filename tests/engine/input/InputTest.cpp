/*
 * Feeds hand-built SDL events to Input and checks what it reports frame by frame. Small builders
 * fill in the event fields a test needs, and the fixture's Frame pushes a list of events and then
 * calls BeginFrame, after which the queries describe that frame. State carries over from one Frame
 * to the next within a test, so the order of the calls matters. Events that BeginFrame holds back
 * show up in a later frame, even one that pushes nothing new.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace engine::input {
namespace {

// Stands for a real touch device; it must differ from SDL_MOUSE_TOUCHID, which marks touches made
// from mouse events.
constexpr SDL_TouchID kDevice = 7;

// x and y are fractions of the screen, as in SDL's own finger events, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = kDevice) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Unlike Finger, x and y are pixels here. A which of SDL_TOUCH_MOUSEID marks a click that SDL made
// from a touch.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Sets preciseY and leaves the whole-number y at 0, so the tests rely on Input reading the precise
// value.
SDL_Event Wheel(float y, Uint32 which = 0, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = which;
    event.wheel.direction = direction;
    event.wheel.preciseY = y;
    return event;
}

// Only the keycode is set; the scancode stays 0, so keys must be told apart by keycode.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

class InputTest : public ::testing::Test {
protected:
    // The sides differ so that mixed-up axes show: (0.1, 0.2) becomes (100, 100).
    InputTest() { input.SetScreenSize(1000, 500); }

    // An empty list still starts a frame: it ends one-frame states and lets held-back events
    // through.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) {
            input.PushEvent(event);
        }
        input.BeginFrame();
    }

    Input input;
};

TEST_F(InputTest, TouchGoesThroughItsPhasesAcrossFrames) {
    Frame({Finger(SDL_FINGERDOWN, 3, 0.1f, 0.2f)});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(100.0f, 100.0f));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0.0f));

    // Two motions in one frame add up to one delta.
    Frame({Finger(SDL_FINGERMOTION, 3, 0.15f, 0.2f), Finger(SDL_FINGERMOTION, 3, 0.2f, 0.3f)});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(200.0f, 150.0f));
    // Measured from the last frame's position: (200, 150) - (100, 100), with the stop at x = 150
    // in between absorbed.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(100.0f, 50.0f));

    Frame({});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0.0f));

    Frame({Finger(SDL_FINGERUP, 3, 0.3f, 0.3f)});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // The lift happens at x = 300 after 200, so the last stretch of movement is still reported
    // although the phase is Ended and not Moved.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(100.0f, 0.0f));

    Frame({});
    EXPECT_EQ(input.TouchCount(), 0);
}

// An ended touch keeps its index for the frame that shows it, and the later ones move up
// afterwards. Finger 2 goes from index 1 to 0, so code that follows a finger must go by fingerId.
TEST_F(InputTest, TouchesKeepTheOrderTheyBeganIn) {
    Frame({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)});
    Frame({Finger(SDL_FINGERUP, 1, 0.1f, 0.1f)});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    Frame({});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
    EXPECT_THROW(input.GetTouch(1), std::out_of_range);
}

TEST_F(InputTest, ATapWithinOneFrameShowsBeganThenEndedAndLaterEventsWait) {
    // Taking the release at once would hide the Began phase, so the frame stops at it. The key
    // press behind it waits as well, which keeps the events in order.
    Frame({Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f), Finger(SDL_FINGERUP, 0, 0.5f, 0.5f),
           Key(SDL_KEYDOWN, SDLK_a)});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(input.GetKeyDown(SDLK_a));

    // This frame takes the waiting release and key press, then stops at the new press, because
    // finger 0 is still shown as Ended.
    Frame({Finger(SDL_FINGERDOWN, 0, 0.2f, 0.2f)});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetKeyDown(SDLK_a));

    // The same finger id starts over once the old touch is gone.
    Frame({});
    // Nothing was pushed for this frame; the touch comes from the press held back in the one
    // before.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(200.0f, 100.0f));
}

TEST_F(InputTest, MouseButtonsHaveOneFrameEdges) {
    Frame({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)});
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Right));
    EXPECT_EQ(input.MousePosition(), glm::vec2(10.0f, 20.0f));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    Frame({motion});
    EXPECT_TRUE(input.GetMouseButton(MouseButton::Left));
    // The button is still held, but the press edge lasts for a single frame.
    EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), glm::vec2(30.0f, 40.0f));

    Frame({Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40)});
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Left));

    Frame({});
    EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Left));

    // A click inside one frame: pressed in this frame, released in the next.
    Frame({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0),
           Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0)});
    // As with a tap, the release is held back so that the press can be seen.
    EXPECT_TRUE(input.GetMouseButtonDown(MouseButton::Right));
    EXPECT_FALSE(input.GetMouseButtonUp(MouseButton::Right));
    Frame({});
    EXPECT_FALSE(input.GetMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(input.GetMouseButtonUp(MouseButton::Right));
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Right));
}

TEST_F(InputTest, WheelSumsWithinAFrameAndResets) {
    Frame({Wheel(0.5f), Wheel(1.0f), Wheel(0.25f, 0, SDL_MOUSEWHEEL_FLIPPED)});
    // 0.5 + 1.0 - 0.25: a flipped wheel reports the opposite sign and is turned back before
    // summing.
    EXPECT_FLOAT_EQ(input.WheelDelta(), 1.25f);
    Frame({});
    EXPECT_EQ(input.WheelDelta(), 0.0f);
}

TEST_F(InputTest, KeysHaveEdgesAndAreFoundByName) {
    Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_m)});
    EXPECT_TRUE(input.GetKeyDown("Escape"));
    // SDL names the key with keycode SDLK_m "M", in upper case.
    EXPECT_TRUE(input.GetKey("M"));
    EXPECT_TRUE(input.GetKeyDown(SDLK_m));
    EXPECT_FALSE(input.GetKey("F11"));

    // A key repeat is neither a new press nor a release.
    Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE, 1)});
    EXPECT_TRUE(input.GetKey(SDLK_ESCAPE));
    EXPECT_FALSE(input.GetKeyDown(SDLK_ESCAPE));

    Frame({Key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_FALSE(input.GetKey(SDLK_ESCAPE));
    EXPECT_TRUE(input.GetKeyUp("Escape"));
    // No release has arrived for this key, so it stays held over all the frames since its press.
    EXPECT_TRUE(input.GetKey(SDLK_m));

    Frame({});
    EXPECT_FALSE(input.GetKeyUp(SDLK_ESCAPE));

    EXPECT_EQ(Input::KeyFromName("F11"), SDLK_F11);
    EXPECT_EQ(Input::KeyFromName("NoSuchKey"), std::nullopt);
    EXPECT_EQ(Input::KeyFromName(""), std::nullopt);
    // An unknown name counts as a key that is not held; it does not throw.
    EXPECT_FALSE(input.GetKey("NoSuchKey"));
}

// SDL can report a touch as mouse events too, and a mouse as touches. Taking both would count one
// gesture twice, so events marked as synthesised must leave no trace, not even in the mouse
// position.
TEST_F(InputTest, SynthesisedMouseAndTouchEventsAreIgnored) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.which = SDL_TOUCH_MOUSEID;
    motion.motion.x = 99;
    Frame({Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),
           Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), motion,
           Wheel(1.0f, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButton(MouseButton::Left));
    EXPECT_EQ(input.MousePosition(), glm::vec2(0.0f));
    EXPECT_EQ(input.WheelDelta(), 0.0f);
}

TEST_F(InputTest, FocusAndQuitAreFrameState) {
    Frame({Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f)});
    Frame({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    // An optional bool: false for focus lost, true for gained, nullopt for no change. It is
    // compared with false because an optional that holds false still converts to true.
    EXPECT_EQ(input.FocusChangedThisFrame(), false);
    ASSERT_EQ(input.TouchCount(), 1);
    // No finger-up was pushed; losing focus alone cancels the touch, which is shown for this one
    // frame.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Cancelled);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Frame({Window(SDL_WINDOWEVENT_FOCUS_GAINED), quit});
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.FocusChangedThisFrame(), true);
    EXPECT_TRUE(input.QuitRequested());

    Frame({});
    EXPECT_EQ(input.FocusChangedThisFrame(), std::nullopt);
    EXPECT_FALSE(input.QuitRequested());
}

}  // namespace
}  // namespace engine::input
