/*
 * Goes from the first context to its root's scene object; the dynamic_cast yields null for a null
 * root as well as for another type.
 */
#include "framework/utilities/FirstContextRoot.h"

#include "ioc/Context.h"
#include "ioc/SceneContextRoot.h"

namespace framework::utilities {

engine::core::GameObject* FirstContextRoot() {
    ioc::Context* first = ioc::Context::FirstContext();
    auto* root = first ? dynamic_cast<ioc::SceneContextRoot*>(first->Root()) : nullptr;
    return root ? root->Object() : nullptr;
}

}  // namespace framework::utilities
