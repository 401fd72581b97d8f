#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine::nav {

// Navigation meshes kept between runs in a folder, one file per name, each stamped with a hash
// of the inputs it was built from: a mesh is loaded only when its stamp matches the inputs of
// now and its data is intact, and is built and filed again otherwise. A second, read-only
// folder may hold meshes that ship with the assets, so that even a first start builds none.
class NavMeshCache {
public:
    explicit NavMeshCache(std::filesystem::path folder, std::filesystem::path shipped = {});

    // The mesh of these inputs: the one filed under the name (or shipped under it) when it was
    // made from the same inputs, else a new build, filed for the next run. Null when nothing
    // walkable comes out.
    std::unique_ptr<NavMesh> Build(const std::string& name,
                                   std::span<const NavMesh::Rectangle> surfaces,
                                   std::span<const NavMesh::Box> obstacles,
                                   const NavMeshBuildSettings& settings) const;

    // The file a name is kept in.
    std::filesystem::path FileOf(const std::string& name) const;

    // The hash of everything a build depends on: the geometry, the settings and the build
    // recipe's version.
    static uint64_t Stamp(std::span<const NavMesh::Rectangle> surfaces,
                          std::span<const NavMesh::Box> obstacles,
                          const NavMeshBuildSettings& settings);

private:
    std::unique_ptr<NavMesh> Load(const std::filesystem::path& file, uint64_t stamp,
                                  const NavMeshBuildSettings& settings) const;
    void Store(const std::filesystem::path& file, uint64_t stamp, const NavMesh& mesh) const;

    std::filesystem::path _folder;
    std::filesystem::path _shipped;
};

}  // namespace engine::nav
