/*
 * Runs the camera rig scene in a real runtime and gives tests short helpers to feed input and read
 * results. SetUp builds the runtime and registers the test components, but loading is a separate
 * call so that a derived fixture can prepare things in between. After loading, a test pushes SDL
 * events through the finger, mouse and wheel helpers, calls Frame to have them handled, and reads
 * scene components by path. Lookups such as Position and Provider search the current scene at each
 * call, so they need a loaded scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "tests/support/TempFolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/ComponentRegistry.h"
#include "framework/RegisterTypes.h"
#include "framework/camera/CameraInput.h"
#include "framework/camera/CameraViewBounds.h"
#include "framework/camera/ClickSender.h"
#include "framework/camera/IClickReceiver.h"
#include "framework/camera/IPointerOverUi.h"
#include "framework/camera/MainCamera.h"
#include "framework/camera/PositionCameraController.h"
#include "framework/camera/ZoomCameraController.h"

namespace framework::camera {

// A scene object that counts the clicks it receives.
class TestClickReceiver : public engine::core::Behaviour, public IClickReceiver {
public:
    bool clickable() const override { return _clickable; }
    void clickable(bool value) override { _clickable = value; }
    void OnClick() override { ++clicks; }

    // Offers the flag to a visitor under a fixed name, which has to match the name used in the
    // data. The click counter is left out, so it is not part of that data and starts at 0.
    template <class V>
    void VisitFields(V& v) {
        v("clickable", _clickable);
    }

    int clicks = 0;

private:
    bool _clickable = true;
};

// A UI panel covering a screen rectangle (x, y, width, height from the top left).
class TestUiPanel : public engine::core::Behaviour, public IPointerOverUi {
public:
    bool IsPointerOverUi(const engine::math::Vector2& p) const override {
        // The left and top edges belong to the panel and the right and bottom ones do not. With a
        // rectangle of 0, 0, 100, 100 the point (0, 0) is inside and (100, 50) is outside.
        return p.x >= rect.x && p.y >= rect.y && p.x < rect.x + rect.z && p.y < rect.y + rect.w;
    }

    template <class V>
    void VisitFields(V& v) {
        v("rect", rect);
    }

    // A panel left at the default has no width or height and therefore covers no point.
    engine::math::Vector4 rect{0.0f};
};

// The camera rig test scene (tests/data/camera) running at 60 frames per second, with helpers
// that feed fingers, the mouse and the wheel frame by frame.
class CameraSceneFixture : public ::testing::Test {
protected:
    // Used both for the runtime's screen size and to scale finger positions, so the two cannot
    // drift apart.
    static constexpr float Width = 1280.0f;
    static constexpr float Height = 720.0f;

    void SetUp() override {
        runtime = engine::runtime::RuntimeBuilder(
                      {.assets = std::filesystem::path(DEPOT_SOURCE_DIR) / "tests/data/camera",
                       .dataPath = (_temp / "data").string(),
                       .fixedStep = 1.0f / 60.0f,
                       .width = static_cast<int>(Width),
                       .height = static_cast<int>(Height)})
                      .Register(framework::RegisterTypes)
                      .Register([](engine::core::Runtime&,
                                   engine::serial::ComponentRegistry& registry) {
                          // Both test components are registered before Build, so their names are
                          // known by the time a scene that uses them is loaded.
                          registry.Register<TestClickReceiver>("TestClickReceiver");
                          registry.Register<TestUiPanel>("TestUiPanel");
                      })
                      .Build();
        // The runtime owns both systems; these pointers are valid only as long as it lives.
        input = runtime->GetSystem<engine::input::InputSystem>();
        scenes = runtime->GetSystem<engine::core::SceneManager>();
    }

    // Loads the scene and runs its first frame (the components start).
    void LoadScene() {
        // A failed load returns here, before a frame is run on a scene that is not there.
        ASSERT_TRUE(scenes->LoadScene(0));
        Frame();
    }

    engine::core::Scene& Scene() { return runtime->GetActiveScene(); }
    // The result is dereferenced unchecked, so the path must name an object in the scene; Get
    // likewise needs the component to be on it.
    engine::core::GameObject& Object(const std::string& path) { return *Scene().Find(path); }
    template <class T>
    T& Get(const std::string& path) {
        return *Object(path).GetComponent<T>();
    }
    PositionCameraController& Position() { return Get<PositionCameraController>("CameraRig"); }
    ZoomCameraController& Zoom() { return Get<ZoomCameraController>("CameraRig"); }
    engine::render::Camera& MainCamera() { return *FindMainCamera(Scene()); }
    InputProvider& Provider() { return Get<CameraInput>("CameraInput").GetInputProvider(); }
    engine::math::Vector3 RigPosition() { return Position().CameraPosition(); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Each call advances one fixed step of 1/60 s, so Frame(60) is a second.
            runtime->Frame();
        }
    }

    void Finger(Uint32 type, int finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        // SDL reports touches as fractions of the window, so pixel 640 of 1280 is sent as 0.5.
        // Tests can give pixels for fingers and mouse alike.
        event.tfinger.x = x / Width;
        event.tfinger.y = y / Height;
        input->GetInput().PushEvent(event);
    }
    void Down(int finger, float x, float y) { Finger(SDL_FINGERDOWN, finger, x, y); }
    void Move(int finger, float x, float y) { Finger(SDL_FINGERMOTION, finger, x, y); }
    void Up(int finger, float x, float y) { Finger(SDL_FINGERUP, finger, x, y); }

    void MouseMove(float x, float y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        // Motion events carry whole pixels, so a fraction is cut off: 300.7 is sent as 300.
        event.motion.x = static_cast<Sint32>(x);
        event.motion.y = static_cast<Sint32>(y);
        input->GetInput().PushEvent(event);
        // Remembered because a button event carries its own position; MouseButton presses where
        // the cursor was last moved, or at (0, 0) if it never was.
        mouse = {x, y};
    }
    void MouseButton(bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(mouse.x);
        event.button.y = static_cast<Sint32>(mouse.y);
        input->GetInput().PushEvent(event);
    }
    void Wheel(float notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        // The precise field keeps fractions of a notch. The whole-number field below becomes 0 for
        // a turn of 0.01, so it alone could not express such a small turn.
        event.wheel.preciseY = notches;
        event.wheel.y = static_cast<Sint32>(notches);
        input->GetInput().PushEvent(event);
    }

    // A single touch at one point held for the given number of frames, then lifted.
    void Tap(float x, float y, int heldFrames = 1) {
        Down(0, x, y);
        // The touch stays down for this many frames before the lift is queued; the default of 1 is
        // far below the limit for a tap.
        Frame(heldFrames);
        Up(0, x, y);
        // The lift is handled before returning, so callers can check ends and clicks straight
        // away.
        Frame();
    }

    // The screen point of an object as the main camera sees it.
    engine::math::Vector2 ScreenPointOf(const std::string& path) {
        // Uses the object's origin and drops the depth. The point is in the same pixels that Tap
        // and MouseMove take, so it can be passed straight on; move the camera or the object and
        // it must be asked for again.
        const engine::math::Vector3 p =
            MainCamera().WorldToScreenPoint(Object(path).GetTransform().GetPosition());
        return {p.x, p.y};
    }

    ::depot::testing::TempFolder _temp{"depot-camera"};
    // Declared after the temporary folder and so destroyed before it: the runtime shuts down while
    // its data folder still exists.
    std::unique_ptr<engine::core::Runtime> runtime;
    engine::input::InputSystem* input = nullptr;
    engine::core::SceneManager* scenes = nullptr;
    engine::math::Vector2 mouse{0.0f};
};

}  // namespace framework::camera
