#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "framework/cheats/CheatCallback.h"

namespace framework::cheats::binding {

// What the two overlay switches share: an overlay object shown exactly while the switch is on,
// the switch stored as 1 or 0 under a preference key, and listeners told of each change.
struct OverlaySwitch {
    // The stored state when there is one, else the given one; the object follows it.
    static bool Start(engine::core::GameObject& object, engine::core::Prefs* prefs,
                      const std::string& key, bool enabled);
    // Flips the state: listeners hear it, the object follows, the preference stores it.
    static void Toggle(engine::core::GameObject& object, engine::core::Prefs* prefs,
                       const std::string& key, bool& enabled, engine::core::Event<>& changed);
    static void Listen(engine::core::Event<>& changed, const CheatCallback& action, bool state);
};

}  // namespace framework::cheats::binding
