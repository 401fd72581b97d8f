/*
 * Registers the renderer with the RenderSystem on enable and unregisters it on disable, doing
 * nothing when the runtime has no such system.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

const std::shared_ptr<const Material>& MeshRenderer::GetSharedMaterial() const {
    // The result is a reference, so the empty case needs a null pointer that outlives the call.
    static const std::shared_ptr<const Material> none;
    return _materials.empty() ? none : _materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    _materials.clear();
    _materials.push_back(std::move(material));
}

void MeshRenderer::OnEnable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Register(*this);
    }
}

void MeshRenderer::OnDisable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine::render
