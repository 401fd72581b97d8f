/*
 * Registers the light with the render system while it is enabled, and does nothing when the
 * runtime has no such system.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

void DirectionalLight::OnEnable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Register(*this);
    }
}

void DirectionalLight::OnDisable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine::render
