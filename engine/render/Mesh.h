#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/ResourceIdentity.h"

namespace engine::render {

// A run of triangle indices drawn with one material.
struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

// Local axis-aligned box around a mesh's vertices.
struct Bounds {
    math::Vector3 center{0.0f};
    math::Vector3 extents{0.0f};

    math::Vector3 Min() const { return center - extents; }
    math::Vector3 Max() const { return center + extents; }
};

// Triangle geometry on the CPU: positions, normals and indices split into sub-meshes. A front
// face has cross(b - a, c - a) along its outward normal (clockwise seen from the front in our
// left-handed world). The GL backend uploads it on first draw and again after each change.
class Mesh {
public:
    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Normals must match the vertices in number; with an empty list they are left empty.
    void SetVertices(std::vector<math::Vector3> positions, std::vector<math::Vector3> normals);
    // Replaces the indices; without sub-meshes the whole list is sub-mesh 0. Indices out of
    // range or sub-meshes past the end are refused (false) and leave the mesh as it was.
    bool SetIndices(std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes = {});

    // Optional per-vertex colours and texture coordinates: empty, or one per vertex (white and
    // (0, 0) where empty).
    void SetColors(std::vector<math::Color> colors);
    void SetUVs(std::vector<math::Vector2> uvs);
    // Room for dynamic geometry of this size, so SetDynamic up to it allocates nothing.
    void ReserveDynamic(size_t vertices, size_t indices);
    // Replaces everything with one sub-mesh, reusing the storage: for meshes rebuilt each
    // frame (particles), which then allocate nothing once grown. Sizes must match.
    void SetDynamic(std::span<const math::Vector3> positions, std::span<const math::Color> colors,
                    std::span<const math::Vector2> uvs, std::span<const uint32_t> indices);

    const std::vector<math::Vector3>& Positions() const { return _positions; }
    const std::vector<math::Color>& Colors() const { return _colors; }
    const std::vector<math::Vector2>& UVs() const { return _uvs; }
    const std::vector<math::Vector3>& Normals() const { return _normals; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<SubMesh>& SubMeshes() const { return _subMeshes; }
    size_t SubMeshCount() const { return _subMeshes.size(); }
    const Bounds& GetBounds() const { return _bounds; }

    // Bumped by every change, so uploads can be refreshed.
    uint32_t Version() const { return _version; }
    const ResourceIdentity& Identity() const { return _identity; }

private:
    void RecalculateBounds();

    std::string _name;
    std::vector<math::Vector3> _positions;
    std::vector<math::Vector3> _normals;
    std::vector<math::Color> _colors;
    std::vector<math::Vector2> _uvs;
    std::vector<uint32_t> _indices;
    std::vector<SubMesh> _subMeshes;
    Bounds _bounds;
    uint32_t _version = 0;
    ResourceIdentity _identity;
};

}  // namespace engine::render
