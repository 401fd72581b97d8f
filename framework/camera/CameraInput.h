#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "framework/camera/EditorInputProvider.h"
#include "framework/camera/InputProvider.h"
#include "framework/camera/MobileInputProvider.h"

namespace framework::camera {

// The camera's gesture source in a game scene. It starts with the touch provider and changes to
// the mouse one when a gesture starts with the mouse button or the wheel (and back when one
// starts with a finger), so a desktop player and scripted touches both work; subscribers move
// with the change.
class CameraInput : public engine::core::Behaviour {
public:
    InputProvider& GetInputProvider() { return *_inputProvider; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Picks the provider for the kind of input that starts a gesture this frame.
    void ChooseProvider();

    engine::core::Ref<IPointerOverUi> _eventSystem;
    // Stands in for the platform input when the runtime has none, so nothing ever moves.
    engine::input::Input _idleInput;
    std::unique_ptr<MobileInputProvider> _mobileInputProvider;
    std::unique_ptr<EditorInputProvider> _editorInputProvider;
    InputProvider* _inputProvider = nullptr;
    const engine::input::Input* _input = nullptr;
};

}  // namespace framework::camera
