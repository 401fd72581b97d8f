/*
 * Keeps the render system's list in step with the renderer being enabled or disabled, and works
 * out the mesh's world box from the current transform at each call, so nothing has to be updated
 * when the object moves.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

const std::shared_ptr<const Material>& Renderer::GetSharedMaterial() const {
    // The getter returns a reference, so the null it gives for an empty list has to outlive the
    // call.
    static const std::shared_ptr<const Material> none;
    return _materials.empty() ? none : _materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<const Material> material) {
    _materials.clear();
    _materials.push_back(std::move(material));
}

Bounds Renderer::GetWorldBounds() const {
    const math::Matrix4 matrix = GetTransform().GetLocalToWorldMatrix();
    if (!_mesh) {
        return {math::Vector3(matrix[3]), math::Vector3(0.0f)};
    }
    const Bounds& local = _mesh->GetBounds();
    // The box's half size along each world axis is the sum of its local half sizes turned
    // onto that axis.
    const math::Vector3 center(matrix * math::Vector4(local.center, 1.0f));
    math::Vector3 extents(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // A matrix column is a local axis in world space, scale included; abs keeps negative parts
        // from shrinking the box. Half sizes (2, 1, 1) turned 90 degrees about Y give (1, 1, 2).
        extents += glm::abs(math::Vector3(matrix[axis])) * local.extents[axis];
    }
    return {center, extents};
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
