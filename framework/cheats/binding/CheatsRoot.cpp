/*
 * Destroys the marker's whole object, not just this component, when the menu is off. The menu must
 * therefore be enabled before this object awakes.
 */
#include "framework/cheats/binding/CheatsRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/cheats/binding/CheatConfiguration.h"

namespace framework::cheats::binding {

void CheatsRoot::Awake() {
    engine::core::Runtime& runtime = GetRuntime();
    if (!CheatConfiguration::Of(runtime).MenuEnabled()) {
        runtime.Destroy(GetGameObject());
    }
}

}  // namespace framework::cheats::binding
