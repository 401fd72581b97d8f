#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine::render {

// Draws a shared mesh at its object's transform, sub-mesh i with material i. Sub-meshes past
// the last material are not drawn; a renderer without a mesh draws nothing. Meshes and
// materials are shared assets and read-only here: to change a material, set a copy.
// MeshRenderer and SkinnedMeshRenderer are its two kinds.
class Renderer : public core::Behaviour {
public:
    // Whether the last frame's camera (any of them) had the mesh's bounds in view.
    bool IsVisible() const { return _visible; }
    // The world-space box around the mesh where its object is now; an empty box at the
    // object's position without a mesh.
    Bounds GetWorldBounds() const;

    const std::shared_ptr<const Mesh>& GetSharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    const std::vector<std::shared_ptr<const Material>>& GetSharedMaterials() const {
        return _materials;
    }
    void SetSharedMaterials(std::vector<std::shared_ptr<const Material>> materials) {
        _materials = std::move(materials);
    }
    // No material; the list keeps its room, so giving one again allocates nothing.
    void ClearSharedMaterials() { _materials.clear(); }
    // The first material, or null.
    const std::shared_ptr<const Material>& GetSharedMaterial() const;
    // Makes this the only material.
    void SetSharedMaterial(std::shared_ptr<const Material> material);

    template <class V>
    void VisitFields(V& v) {
        v("mesh", _mesh);
        v("materials", _materials);
    }

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    static constexpr size_t NotRegistered = static_cast<size_t>(-1);

    bool _visible = false;
    // The renderer's place in its render system's list.
    size_t _registeredAt = NotRegistered;
    std::shared_ptr<const Mesh> _mesh;
    std::vector<std::shared_ptr<const Material>> _materials;
};

// A renderer of a static mesh.
class MeshRenderer final : public Renderer {};

// A renderer of a character's mesh (passengers, workers), set per character from a variety of
// meshes and materials. Characters here are rigid low-poly parts moved by animator clips, so it
// draws like a mesh renderer; its own type lets code find the character's renderer.
class SkinnedMeshRenderer final : public Renderer {};

}  // namespace engine::render
