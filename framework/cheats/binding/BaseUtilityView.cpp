/*
 * Settles at start whether the view's object is active, from an integer preference whose key the
 * subclass supplies. Without a preferences system the object keeps the state it has.
 */
#include "framework/cheats/binding/BaseUtilityView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"

namespace framework::cheats::binding {

void BaseUtilityView::Start() {
    ioc::View::Start();
    auto* prefs = GetRuntime().GetSystem<engine::core::Prefs>();
    if (prefs == nullptr) {
        return;
    }
    const std::string key(_playerPrefsName());
    if (prefs->HasKey(key)) {
        GetGameObject().SetActive(prefs->GetInt(key) != 0);
        return;
    }
    // Storing the 0 makes later starts take the branch above.
    GetGameObject().SetActive(false);
    prefs->SetInt(key, 0);
}

}  // namespace framework::cheats::binding
