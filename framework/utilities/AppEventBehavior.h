#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "ioc/Signal.h"

namespace framework::utilities {

// Hears the application's focus, pause and quit notifications on the application root and
// raises them as its own events.
class AppEventBehavior : public engine::core::Behaviour {
public:
    ioc::Signal<bool> ApplicationFocusEvent;
    ioc::Signal<bool> ApplicationPauseEvent;
    ioc::Signal<> ApplicationQuitEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::core::ListenerId _focus = engine::core::ListenerId::None;
    engine::core::ListenerId _pause = engine::core::ListenerId::None;
    engine::core::ListenerId _quit = engine::core::ListenerId::None;
};

}  // namespace framework::utilities
