#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::render {

void Mesh::SetVertices(std::vector<math::Vector3> positions, std::vector<math::Vector3> normals) {
    if (!normals.empty() && normals.size() != positions.size()) {
        core::Log::Error("Mesh " + _name + ": " + std::to_string(normals.size()) + " normals for " +
                         std::to_string(positions.size()) + " vertices; normals dropped");
        normals.clear();
    }
    _positions = std::move(positions);
    _normals = std::move(normals);
    RecalculateBounds();
    ++_version;
}

bool Mesh::SetIndices(std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes) {
    const auto vertexCount = static_cast<uint32_t>(_positions.size());
    if (std::any_of(indices.begin(), indices.end(), [&](uint32_t i) { return i >= vertexCount; })) {
        core::Log::Error("Mesh " + _name + ": an index is past the last vertex");
        return false;
    }
    if (subMeshes.empty()) {
        subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    }
    for (const SubMesh& sub : subMeshes) {
        if (uint64_t{sub.indexStart} + sub.indexCount > indices.size()) {
            core::Log::Error("Mesh " + _name + ": a sub-mesh runs past the last index");
            return false;
        }
    }
    _indices = std::move(indices);
    _subMeshes = std::move(subMeshes);
    ++_version;
    return true;
}

void Mesh::RecalculateBounds() {
    if (_positions.empty()) {
        _bounds = {};
        return;
    }
    math::Vector3 low = _positions.front();
    math::Vector3 high = low;
    for (const math::Vector3& p : _positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    _bounds = {(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace engine::render
