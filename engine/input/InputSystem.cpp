/*
 * Once per frame, lets the script queue its due events before BeginFrame, so that they take effect
 * in that same frame, then passes focus and quit on to the application when there is one.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Application.h"

namespace engine::input {

InputSystem::InputSystem(const core::Time& time, core::Application* application)
    : _time(time), _application(application) {}

void InputSystem::Step(core::FramePhase phase) {
    if (phase != core::FramePhase::Input) {
        return;
    }
    if (_script) {
        _script->Poll(_time.Timeline(), _input);
    }
    _input.BeginFrame();
    if (_application == nullptr) {
        return;
    }
    if (std::optional<bool> focused = _input.FocusChangedThisFrame()) {
        _application->NotifyFocus(*focused);
    }
    if (_input.QuitRequested()) {
        _application->Quit();
    }
}

}  // namespace engine::input
