#pragma once

#include "engine/core/Event.h"
#include "engine/core/Sink.h"

namespace framework::cheats::views {

// The gesture that opens the hidden cheat screen: the screen steps it every frame while hidden
// and shows itself when it activates.
class CheatViewActivator {
public:
    virtual ~CheatViewActivator() = default;

    engine::core::Sink<> OnActivate() { return _onActivate; }
    // One frame of the gesture; deltaTime is the frame's real duration in seconds.
    virtual void Step(float deltaTime) = 0;
    void ActivateHandler() { _onActivate.Invoke(); }

private:
    engine::core::Event<> _onActivate;
};

}  // namespace framework::cheats::views
