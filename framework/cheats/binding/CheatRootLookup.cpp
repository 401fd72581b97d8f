/*
 * Picks the rectangle for the cheat screen by trying a marker in the scene first and the context's
 * root object second. The result belongs to the scene; the caller only borrows it.
 */
#include "framework/cheats/binding/CheatRootLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/cheats/binding/CheatsRoot.h"
#include "ioc/Context.h"
#include "ioc/InjectionBinder.h"
#include "ioc/SceneContextRoot.h"

namespace framework::cheats::binding {

engine::ui::RectTransform* FindCheatRoot(const engine::core::Scene& scene,
                                         ioc::InjectionBinder& binder) {
    if (const CheatsRoot* marker = engine::core::FindComponentInScene<CheatsRoot>(scene, true)) {
        // A marker without a rectangle does not end the search; it goes on with the context root.
        if (auto* rect = marker->GetComponent<engine::ui::RectTransform>()) {
            return rect;
        }
    }
    auto root = binder.GetInstance<ioc::IContextRoot>(ioc::ContextViewKey);
    // A root of another kind, or one with no object, gives null.
    auto* sceneRoot = dynamic_cast<ioc::SceneContextRoot*>(root.get());
    engine::core::GameObject* object = sceneRoot != nullptr ? sceneRoot->Object() : nullptr;
    if (object == nullptr) {
        return nullptr;
    }
    for (engine::core::Transform* child : object->GetTransform().Children()) {
        if (auto* canvas =
                child->GetGameObject().GetComponentInChildren<engine::ui::Canvas>(true)) {
            // The first canvas found decides: if it has no rectangle the answer is null, and later
            // children are not tried.
            return canvas->GetComponent<engine::ui::RectTransform>();
        }
    }
    return object->GetComponent<engine::ui::RectTransform>();
}

}  // namespace framework::cheats::binding
