/*
 * Caches the renderer found on its own object and ties membership in the time-of-day feature to
 * the enabled state, with Register in OnEnable undone by Remove in OnDisable.
 */
#include "framework/render/RenderBehaviour.h"

#include "engine/core/GameObject.h"
#include "framework/render/TimeOfDayFeature.h"

namespace framework::render {

bool RenderBehaviour::DrawObject() const {
    const engine::render::Renderer* renderer = _renderer.Get();
    // The null test has to come first, because the later terms dereference the renderer.
    return renderer != nullptr && renderer->IsEnabled() && renderer->IsVisible() &&
           renderer->GetGameObject().ActiveInHierarchy();
}

void RenderBehaviour::Awake() {
    _renderer = engine::core::Ref<engine::render::Renderer>(GetComponent<engine::render::Renderer>());
}

void RenderBehaviour::OnEnable() {
    _renderer = engine::core::Ref<engine::render::Renderer>(GetComponent<engine::render::Renderer>());
    TimeOfDayFeature::Register(*this);
}

void RenderBehaviour::OnDisable() {
    TimeOfDayFeature::Remove(*this);
}

}  // namespace framework::render
