/*
 * Declares the performance monitor's switch page and ties it to the overlay object named by the
 * cheat settings. PostConstruct needs the settings and preferences in place; it settles the
 * starting state, and OverlaySwitch handles each toggle and subscription from then on. Without an
 * object the switch reads as off and toggling has no effect.
 */
#include "framework/cheats/binding/PerfMonitorCheats.h"

#include <string>

#include "framework/cheats/binding/OverlaySwitch.h"

namespace framework::cheats::binding {

CheatClassDeclarations PerfMonitorCheats::DeclareCheats() {
    auto cheats = CheatClassDeclarations::Of<PerfMonitorCheats>("PerfMonitorCheats",
                                                                CheatClass("PerfMonitor"));
    const CheatGroup group("general", "General");
    // Both dependency ids must equal those declared below for the getter and the listener.
    cheats.Method(
        &PerfMonitorCheats::TogglePerfMonitor,
        {.Method = CheatMethod("ui_toggle", "Enable PerfMonitor", CheatMethodTypes::Toggle),
         .Group = group,
         .Dependencies = CheatDependencies{{"perfmonitor_get", "perfmonitor_listen"}}});
    cheats.Method(&PerfMonitorCheats::GetPerfMonitorState,
                  {.Method = CheatMethod("perfmonitor_get", "", CheatMethodTypes::DataGetter),
                   .Group = group,
                   .HideCheatView = true});
    cheats.Method(&PerfMonitorCheats::ListenPerfMonitorState,
                  {.Method = CheatMethod("perfmonitor_listen", "", CheatMethodTypes::Listener),
                   .Group = group,
                   .HideCheatView = true},
                  {{"action", {}}, {"state", {}}});
    return cheats;
}

void PerfMonitorCheats::PostConstruct() {
    engine::core::GameObject* object =
        CheatSettings != nullptr ? CheatSettings->PerfMonitorObject() : nullptr;
    // Missing settings and settings without an object end alike. The flag is cleared so that the
    // getter does not answer with its starting value.
    if (object == nullptr) {
        _enabled = false;
        return;
    }
    _object = object;
    // The stored value, if there is one, replaces the flag passed in, and the result is kept so
    // that flag and object agree.
    _enabled = OverlaySwitch::Start(*object, Prefs.get(), std::string(PrefsKey), _enabled);
}

void PerfMonitorCheats::TogglePerfMonitor() {
    // Asks the reference anew at each toggle instead of relying on the object found at the start.
    if (engine::core::GameObject* object = _object.Get()) {
        OverlaySwitch::Toggle(*object, Prefs.get(), std::string(PrefsKey), _enabled,
                              _onStateChanged);
    }
}

// True adds the callback to the change event and false removes it; the overlay's own state is
// untouched.
void PerfMonitorCheats::ListenPerfMonitorState(CheatCallback action, bool state) {
    OverlaySwitch::Listen(_onStateChanged, action, state);
}

}  // namespace framework::cheats::binding
