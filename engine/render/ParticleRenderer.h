#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine::render {

class Camera;
class CommandBuffer;

// Draws the particles of the ParticleSystem on its object as quads facing the camera, sized and
// coloured per particle, with its material (an additive or alpha-blended shader that reads the
// vertex colour and the quad's texture coordinates). The quads go into one mesh rebuilt each
// frame in place, so drawing allocates nothing once the mesh has grown.
class ParticleRenderer : public core::Behaviour {
public:
    const std::shared_ptr<const Material>& GetSharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<const Material> material) {
        _material = std::move(material);
    }

    // Builds the quads for the camera and records their draw; nothing without particles.
    void Record(const Camera& camera, CommandBuffer& buffer);

    template <class V>
    void VisitFields(V& v) {
        v("material", _material);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Material> _material;
    Mesh _mesh{"Particles"};
    std::vector<math::Vector3> _positions;
    std::vector<math::Color> _colors;
    std::vector<math::Vector2> _uvs;
    std::vector<uint32_t> _indices;
};

}  // namespace engine::render
