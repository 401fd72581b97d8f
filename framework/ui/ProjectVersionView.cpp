/*
 * Destroys its own game object as soon as it wakes.
 */
#include "framework/ui/ProjectVersionView.h"

#include "engine/core/Runtime.h"

namespace framework::ui {

void ProjectVersionView::Awake() {
    GetRuntime().Destroy(GetGameObject());
}

}  // namespace framework::ui
