#pragma once

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace engine::core {
class Application;
}

namespace engine::input {

// Makes each frame's input at FramePhase::Input: scripted events whose time has come join the
// platform events queued since the last frame, and the focus and quit requests they carry are
// handed to the application.
class InputSystem final : public core::RuntimeSystem {
public:
    InputSystem(const core::Time& time, core::Application* application);

    Input& GetInput() { return _input; }
    const Input& GetInput() const { return _input; }

    void SetScript(ScriptedInput script) { _script = std::move(script); }
    ScriptedInput* GetScript() { return _script ? &*_script : nullptr; }

    void Step(core::FramePhase phase) override;

private:
    const core::Time& _time;
    core::Application* _application;
    Input _input;
    std::optional<ScriptedInput> _script;
};

}  // namespace engine::input
