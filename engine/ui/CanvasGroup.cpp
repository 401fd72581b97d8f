/*
 * Answers whether an object may be interacted with by walking its transform parents to the root,
 * where one enabled, non-interactable group is enough to refuse.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

bool CanvasGroup::AllowsInteraction(const core::GameObject& object) {
    for (const core::Transform* at = &object.GetTransform(); at != nullptr; at = at->GetParent()) {
        const auto* group = at->GetGameObject().GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsEnabled() && !group->_interactable) {
            return false;
        }
    }
    return true;
}

}  // namespace engine::ui
