/*
 * Awake builds a touch and a mouse provider over the same input, clock and UI test, and Update
 * runs just one of them per frame. Before that run it checks whether the other kind of input has
 * begun a gesture, and if so moves the subscribers across. Awake must come first, because the
 * provider and input pointers are null until then.
 */
#include "framework/camera/CameraInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQueries.h"
#include "engine/input/InputSystem.h"

namespace framework::camera {

using engine::input::MouseButton;
using engine::input::TouchPhase;

namespace {

// The first root hierarchy of the scene with a component that answers the over-the-UI test.
engine::core::Ref<IPointerOverUi> FindEventSystem(const engine::core::Scene& scene) {
    if (auto* found = engine::core::FindComponentInScene<IPointerOverUi>(scene)) {
        // The reference needs the engine object behind the interface. A match that isn't an Object
        // gives an empty reference.
        if (auto* owner = dynamic_cast<engine::core::Object*>(found)) {
            return engine::core::Ref<IPointerOverUi>(found, *owner);
        }
    }
    return {};
}

}  // namespace

void CameraInput::Awake() {
    engine::core::Runtime& runtime = GetRuntime();
    _eventSystem = FindEventSystem(runtime.GetActiveScene());
    // Set before the lookup so that the pointer is valid even when the runtime has no input
    // system.
    _input = &_idleInput;
    if (auto* system = runtime.GetSystem<engine::input::InputSystem>()) {
        _input = &system->GetInput();
    } else {
        engine::core::Log::Warning("CameraInput on '" + GetGameObject().GetName() +
                                   "' has no input to read");
    }
    const engine::core::Time& time = runtime.GetTime();
    _mobileInputProvider = std::make_unique<MobileInputProvider>(*_input, time, _eventSystem);
    _editorInputProvider = std::make_unique<EditorInputProvider>(*_input, time, _eventSystem);
    _inputProvider = _mobileInputProvider.get();
}

void CameraInput::Update() {
    // Chosen before the update, so the new provider already handles the frame in which its gesture
    // starts.
    ChooseProvider();
    _inputProvider->Update();
}

void CameraInput::ChooseProvider() {
    const engine::input::Input& input = *_input;
    if (_inputProvider == _mobileInputProvider.get()) {
        const bool mouseStarts =
            input.GetMouseButtonDown(MouseButton::Left) || input.WheelDelta() != 0.0f;
        // Fingers on the screen keep the touch provider. With no touches, a wheel delta of 1
        // switches to the mouse; with one touch, the same delta changes nothing.
        if (mouseStarts && input.TouchCount() == 0) {
            _editorInputProvider->TakeSubscribers(*_mobileInputProvider);
            _inputProvider = _editorInputProvider.get();
        }
        return;
    }
    bool fingerStarts = false;
    for (int i = 0; i < input.TouchCount(); ++i) {
        fingerStarts = fingerStarts || input.GetTouch(i).phase == TouchPhase::Began;
    }
    // A held left button blocks the change, so a mouse drag isn't cut off by a new finger.
    if (fingerStarts && !input.GetMouseButton(MouseButton::Left)) {
        _mobileInputProvider->TakeSubscribers(*_editorInputProvider);
        _inputProvider = _mobileInputProvider.get();
    }
}

}  // namespace framework::camera
