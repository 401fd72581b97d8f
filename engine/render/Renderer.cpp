#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

const std::shared_ptr<const Material>& Renderer::GetSharedMaterial() const {
    static const std::shared_ptr<const Material> none;
    return _materials.empty() ? none : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    _materials.clear();
    _materials.push_back(std::move(material));
}

void Renderer::OnEnable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Register(*this);
    }
}

void Renderer::OnDisable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine::render
