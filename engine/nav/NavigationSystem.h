#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshCache.h"

namespace engine::nav {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

// The runtime's navigation: it builds the mesh from the enabled surfaces and obstacles when
// asked (after a scene load) and steps the agent crowd once per frame at
// FramePhase::Simulation. Agents enabled before the build join the crowd when it is built.
class NavigationSystem final : public core::RuntimeSystem {
public:
    explicit NavigationSystem(const core::Time& time);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    const NavMeshBuildSettings& GetBuildSettings() const { return _settings; }
    void SetBuildSettings(const NavMeshBuildSettings& settings) { _settings = settings; }

    // Where meshes are kept between runs; without a cache every Build builds.
    void SetCache(std::unique_ptr<NavMeshCache> cache) { _cache = std::move(cache); }

    // Builds the mesh again from what is enabled now (or loads the one the cache keeps under
    // the name for the same inputs) and puts every agent back on it; false (and no mesh) when
    // nothing walkable comes out.
    bool Build(const std::string& cacheName = "");
    const NavMesh* GetNavMesh() const { return _mesh.get(); }
    // Drops the mesh (a scene without walkable surfaces has none); agents leave the crowd.
    void Clear();

    void Step(core::FramePhase phase) override;

    // Walkable surfaces enabled now: with none there is nothing to build.
    size_t SurfaceCount() const { return _surfaces.size(); }
    // Agents moving in the crowd.
    size_t ActiveAgentCount() const;

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface;
    friend class NavMeshObstacle;
    struct Crowd;

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    // Agent operations; each does nothing for an agent that is not in the crowd.
    void Place(NavMeshAgent& agent, const math::Vector3& position);
    void Leave(NavMeshAgent& agent);
    bool RequestTarget(NavMeshAgent& agent);
    void StopAgent(NavMeshAgent& agent);
    void UpdateParameters(NavMeshAgent& agent);
    math::Vector3 Velocity(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    bool HasPath(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;

    void WriteBack(NavMeshAgent& agent, float deltaTime);

    const core::Time& _time;
    NavMeshBuildSettings _settings;
    std::unique_ptr<NavMeshCache> _cache;
    std::unique_ptr<NavMesh> _mesh;
    std::unique_ptr<Crowd> _crowd;
    std::vector<NavMeshSurface*> _surfaces;
    std::vector<NavMeshObstacle*> _obstacles;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMesh::Rectangle> _rectangleScratch;
    std::vector<NavMesh::Box> _boxScratch;
};

}  // namespace engine::nav
