/*
 * Copies the authored fog into the render system on enable and restores the default, disabled fog
 * on disable; without a render system, neither does anything.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

void RenderSettings::OnEnable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->SetFog({_fog, _fogColor, _fogStart, _fogEnd});
    }
}

void RenderSettings::OnDisable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->SetFog({});
    }
}

}  // namespace engine::render
