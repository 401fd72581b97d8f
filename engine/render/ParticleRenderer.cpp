/*
 * Turns the live particles of a sibling ParticleSystem into camera-facing quads and records them
 * as one draw. Record leaves early when the system, the material or the particles are missing, so
 * the mesh keeps its old contents and no command is recorded. Otherwise it refills four parallel
 * CPU arrays, uploads them to the mesh and then records the draw. OnEnable and OnDisable control
 * whether the RenderSystem knows this renderer, and do nothing in a runtime without one.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

void ParticleRenderer::Record(const Camera& camera, CommandBuffer& buffer) {
    const auto* system = GetGameObject().GetComponent<anim::ParticleSystem>();
    if (system == nullptr || _material == nullptr || system->ParticleCount() == 0) {
        return;
    }
    const core::Transform& eye = camera.GetTransform();
    const math::Vector3 right = eye.Right();
    const math::Vector3 up = eye.Up();
    // Room for a full system up front: a system that grows to a new high draws without
    // allocating, in a frame that would otherwise be steady.
    const size_t vertices = system->Capacity() * 4;
    // The four arrays are reserved together, so the capacity of the positions speaks for the
    // others and for the mesh. A system with room for 100 particles needs 400 vertices and 600
    // indices.
    if (_positions.capacity() < vertices) {
        const size_t indices = system->Capacity() * 6;
        _positions.reserve(vertices);
        _colors.reserve(vertices);
        _uvs.reserve(vertices);
        _indices.reserve(indices);
        _mesh.ReserveDynamic(vertices, indices);
    }
    // Clearing keeps the reserved memory, which is what lets the pushes below run without
    // allocating.
    _positions.clear();
    _colors.clear();
    _uvs.clear();
    _indices.clear();
    for (const anim::ParticleSystem::Particle& particle : system->Particles()) {
        const math::Vector3 center = system->WorldPosition(particle);
        const float half = particle.size * 0.5f;
        const auto first = static_cast<uint32_t>(_positions.size());
        const math::Color color(particle.color);
        constexpr float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const auto& corner : corners) {
            _positions.push_back(center + (right * corner[0] + up * corner[1]) * half);
            _colors.push_back(color);
            // Maps a corner from -1..1 to 0..1: corner (-1, 1) gets texture coordinate (0, 1).
            _uvs.emplace_back(corner[0] * 0.5f + 0.5f, corner[1] * 0.5f + 0.5f);
        }
        // Clockwise as seen by the camera, our front-face winding.
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    _mesh.SetDynamic(_positions, _colors, _uvs, _indices);
    // The vertices are already in world space, hence the identity matrix; the object's own
    // transform here would move them twice.
    buffer.DrawMesh(_mesh, math::Matrix4(1.0f), *_material);
}

void ParticleRenderer::OnEnable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Register(*this);
    }
}

void ParticleRenderer::OnDisable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine::render
