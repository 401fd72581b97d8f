#include "framework/cheats/views/DefaultCheatViewActivator.h"

#include "engine/input/Input.h"

namespace framework::cheats::views {

bool DefaultCheatViewActivator::IsHeld() const {
    int down = 0;
    for (int i = 0; i < _input.TouchCount(); ++i) {
        const engine::input::TouchPhase phase = _input.GetTouch(i).phase;
        down += phase != engine::input::TouchPhase::Ended &&
                phase != engine::input::TouchPhase::Cancelled;
    }
    return down >= HoldTouches || _input.GetMouseButton(engine::input::MouseButton::Right);
}

// The count starts on the first frame of the hold and ends a second of frames later.
void DefaultCheatViewActivator::Step(float deltaTime) {
    if (!IsHeld()) {
        _delayStarted = false;
        return;
    }
    if (!_delayStarted) {
        _timer = HoldSeconds;
        _delayStarted = true;
        return;
    }
    _timer -= deltaTime;
    if (_timer <= 0.0f) {
        _delayStarted = false;
        ActivateHandler();
    }
}

}  // namespace framework::cheats::views
