#pragma once

#include "framework/cheats/views/CheatViewActivator.h"

namespace engine::input {
class Input;
}

namespace framework::cheats::views {

// Opens the cheat screen after a hold of one second: three or more touches down (a phone), or
// the right mouse button down (a desktop). Letting go at any moment starts the count again.
class DefaultCheatViewActivator final : public CheatViewActivator {
public:
    static constexpr float HoldSeconds = 1.0f;
    static constexpr int HoldTouches = 3;

    // The input is borrowed and must outlive the activator.
    explicit DefaultCheatViewActivator(const engine::input::Input& input) : _input(input) {}

    bool IsHeld() const;
    void Step(float deltaTime) override;

private:
    const engine::input::Input& _input;
    bool _delayStarted = false;
    float _timer = 0.0f;
};

}  // namespace framework::cheats::views
