/*
 * Holds the vertex and index lists of a mesh and keeps them consistent as they are replaced. The
 * checks in SetColors, SetUVs and SetIndices compare against the current positions, so SetVertices
 * has to come first. Setters that change the geometry raise the version, and those that replace
 * positions also recompute the bounds. SetDynamic copies into the existing storage and runs no
 * size or range checks, leaving those to the caller.
 */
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
    // Colours and texture coordinates survive when the vertex count stays the same: 4 new vertices
    // over 4 old ones keep them, 5 drop them.
    if (_colors.size() != _positions.size()) {
        _colors.clear();
    }
    if (_uvs.size() != _positions.size()) {
        _uvs.clear();
    }
    RecalculateBounds();
    ++_version;
}

void Mesh::SetColors(std::vector<math::Color> colors) {
    if (!colors.empty() && colors.size() != _positions.size()) {
        core::Log::Error("Mesh " + _name + ": colours do not match the vertices; dropped");
        colors.clear();
    }
    _colors = std::move(colors);
    ++_version;
}

void Mesh::SetUVs(std::vector<math::Vector2> uvs) {
    if (!uvs.empty() && uvs.size() != _positions.size()) {
        core::Log::Error("Mesh " + _name +
                         ": texture coordinates do not match the vertices; "
                         "dropped");
        uvs.clear();
    }
    _uvs = std::move(uvs);
    ++_version;
}

void Mesh::ReserveDynamic(size_t vertices, size_t indices) {
    _positions.reserve(vertices);
    _colors.reserve(vertices);
    _uvs.reserve(vertices);
    _indices.reserve(indices);
}

void Mesh::SetDynamic(std::span<const math::Vector3> positions, std::span<const math::Color> colors,
                      std::span<const math::Vector2> uvs, std::span<const uint32_t> indices) {
    _positions.assign(positions.begin(), positions.end());
    _normals.clear();
    _colors.assign(colors.begin(), colors.end());
    _uvs.assign(uvs.begin(), uvs.end());
    _indices.assign(indices.begin(), indices.end());
    // Guarantees the one element written below, also on a new mesh whose list is still empty.
    if (_subMeshes.size() != 1) {
        _subMeshes.assign(1, SubMesh{});
    }
    _subMeshes[0] = {0, static_cast<uint32_t>(_indices.size())};
    RecalculateBounds();
    ++_version;
}

bool Mesh::SetIndices(std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes) {
    const auto vertexCount = static_cast<uint32_t>(_positions.size());
    // A mesh without vertices refuses any index, while an empty index list passes.
    if (std::any_of(indices.begin(), indices.end(), [&](uint32_t i) { return i >= vertexCount; })) {
        core::Log::Error("Mesh " + _name + ": an index is past the last vertex");
        return false;
    }
    if (subMeshes.empty()) {
        subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    }
    for (const SubMesh& sub : subMeshes) {
        // The sum is taken in 64 bits because it could wrap in 32: start 4294967295 with count 2
        // would become 1 and pass the check.
        if (uint64_t{sub.indexStart} + sub.indexCount > indices.size()) {
            core::Log::Error("Mesh " + _name + ": a sub-mesh runs past the last index");
            return false;
        }
    }
    // Nothing is stored until every check has passed, which is why a refused call leaves both the
    // geometry and the version untouched.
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
    // Starts from a vertex and not from zero, which would pull the origin into the box of a mesh
    // lying away from it.
    math::Vector3 low = _positions.front();
    math::Vector3 high = low;
    for (const math::Vector3& p : _positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Extents are half sizes: x from -1 to 3 gives centre 1 and extent 2, so Min() returns -1
    // again.
    _bounds = {(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace engine::render
