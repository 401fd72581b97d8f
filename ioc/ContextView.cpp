/*
 * Finds the context serving a scene object, nearest first, and skips any view on the way whose
 * context is not set.
 */
#include "ioc/ContextView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ioc/SceneContextRoot.h"

namespace ioc {

void ContextView::OnDestroy() {
    // Callers holding a result of ContextFor keep the context alive past this.
    _context.reset();
}

std::shared_ptr<Context> ContextView::ContextFor(const engine::core::GameObject& object) {
    for (engine::core::Transform* at = &object.GetTransform(); at != nullptr;
         at = at->GetParent()) {
        auto* view = at->GetGameObject().GetComponent<ContextView>();
        if (view != nullptr && view->_context) {
            return view->_context;
        }
    }
    for (engine::core::Transform* root : object.GetScene().Roots()) {
        auto* view = root->GetGameObject().GetComponent<ContextView>();
        if (view != nullptr && view->_context) {
            return view->_context;
        }
    }
    Context* first = Context::FirstContext();
    if (first == nullptr) {
        return nullptr;
    }
    // FirstContext is a bare pointer, so shared ownership must come from the view on its root
    // object; another kind of root gives null.
    auto* root = dynamic_cast<SceneContextRoot*>(first->Root());
    engine::core::GameObject* rootObject = root ? root->Object() : nullptr;
    auto* view = rootObject ? rootObject->GetComponent<ContextView>() : nullptr;
    return view ? view->_context : nullptr;
}

}  // namespace ioc
