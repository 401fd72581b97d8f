#pragma once

#include <memory>
#include <span>

#include "engine/math/Math.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine::nav {

// A navigation mesh built once from walkable rectangles minus obstacle boxes, with the query
// object that finds points and paths on it.
class NavMesh {
public:
    // Inputs in world space: each is a local-to-world matrix with its local centre and size.
    struct Rectangle {
        math::Matrix4 localToWorld{1.0f};
        math::Vector3 center{0.0f};
        math::Vector2 size{0.0f};
    };
    struct Box {
        math::Matrix4 localToWorld{1.0f};
        math::Vector3 center{0.0f};
        math::Vector3 size{0.0f};
    };

    // Null, with a logged reason, when nothing walkable comes out.
    static std::unique_ptr<NavMesh> Build(std::span<const Rectangle> surfaces,
                                          std::span<const Box> obstacles,
                                          const NavMeshBuildSettings& settings);
    // The mesh from tile data that TileData gave, as it was built; null when Detour refuses it.
    // Detour trusts the offsets inside, so the data must be checked (NavMeshCache does).
    static std::unique_ptr<NavMesh> Load(std::span<const unsigned char> tileData,
                                         const NavMeshBuildSettings& settings);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshBuildSettings& GetSettings() const { return _settings; }
    int PolygonCount() const;
    // Detour's data of the mesh's one tile, which Load makes the same mesh from.
    std::span<const unsigned char> TileData() const;
    // The nearest point of the mesh within the given box half extents of a position. The mesh
    // lies up to one cell height above the authored surface.
    bool SamplePosition(const math::Vector3& position, const math::Vector3& halfExtents,
                        math::Vector3& onMesh) const;
    // Whether a walk joins the mesh points nearest two positions (within the reach agents are
    // placed from): false when either is nowhere near the mesh or they lie on parts of it that
    // do not connect.
    bool IsReachable(const math::Vector3& from, const math::Vector3& to) const;

    // The library objects, for the navigation system's crowd; only engine/nav sees inside.
    struct Detour;
    Detour& GetDetour() const { return *_detour; }
    NavMesh(std::unique_ptr<Detour> detour, const NavMeshBuildSettings& settings);

private:
    std::unique_ptr<Detour> _detour;
    NavMeshBuildSettings _settings;
};

}  // namespace engine::nav
