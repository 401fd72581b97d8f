/*
 * Runs the base view's Awake first, then has the runtime destroy the whole game object, not just
 * this component.
 */
#include "framework/api/debugs/DebugView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace framework::api::debugs {

void DebugView::Awake() {
    View::Awake();
    GetRuntime().Destroy(GetGameObject());
}

}  // namespace framework::api::debugs
