/*
 * Applies, flips and reports an overlay's on/off state, which the caller owns and passes in.
 * Missing preferences are allowed: the switch still works but is not stored.
 */
#include "framework/cheats/binding/OverlaySwitch.h"

namespace framework::cheats::binding {

bool OverlaySwitch::Start(engine::core::GameObject& object, engine::core::Prefs* prefs,
                          const std::string& key, bool enabled) {
    if (prefs != nullptr && prefs->HasKey(key)) {
        enabled = prefs->GetInt(key) != 0;
    }
    object.SetActive(enabled);
    return enabled;
}

// The flag flips first, so listeners that read it see the new value. They run before the object
// changes: switching off, they still find it active, then it is hidden and 0 is stored.
void OverlaySwitch::Toggle(engine::core::GameObject& object, engine::core::Prefs* prefs,
                           const std::string& key, bool& enabled, engine::core::Event<>& changed) {
    enabled = !enabled;
    changed.Invoke();
    object.SetActive(enabled);
    if (prefs != nullptr) {
        prefs->SetInt(key, enabled ? 1 : 0);
    }
}

void OverlaySwitch::Listen(engine::core::Event<>& changed, const CheatCallback& action,
                           bool state) {
    // A callback without a target is ignored.
    if (CheatCallback::Target* target = action.GetTarget()) {
        if (state) {
            changed.Add(target, &CheatCallback::Target::Invoke);
        } else {
            changed.Remove(target, &CheatCallback::Target::Invoke);
        }
    }
}

}  // namespace framework::cheats::binding
