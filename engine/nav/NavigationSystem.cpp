/*
 * Turns the registered surfaces and obstacles into a mesh and moves the registered agents over it
 * with a Detour crowd. Build gathers the geometry, makes mesh and crowd, and places the agents;
 * Step then places moved agents again, updates the crowd and writes the results to the transforms.
 * An agent's _crowdIndex ties it to its crowd slot, with -1 meaning outside the crowd, and
 * _writtenVersion tells the system's own transform writes from those of others. The crowd works on
 * the mesh surface, one cellHeight above the transforms, so positions are shifted on the way in
 * and out.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshDetour.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine::nav {
namespace {

// How far from the mesh a position may lie and still count as on it.
constexpr float PlacementReach = 2.0f;
// Below this remaining distance an agent counts as arrived; the crowd only slows down near its
// target and would creep towards it for ever.
constexpr float ArrivalDistance = 0.01f;
// Slower than this an agent keeps its facing.
constexpr float TurningSpeed = 0.05f;

void Remove(auto& list, auto* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Where the agent lets go of its target. With a stopping distance it lets go early enough to
// brake to a halt at that distance at its acceleration.
float StopWithin(const NavMeshAgent& agent) {
    // Braking from speed v at acceleration a takes v² / 2a: stopping distance 1, speed 4 and
    // acceleration 8 let go at 1 + 16 / 16 = 2. The floor under the acceleration keeps the
    // division finite at zero.
    if (agent.GetStoppingDistance() <= 0.0f) {
        return ArrivalDistance;
    }
    const float speed = glm::length(agent.GetVelocity());
    return agent.GetStoppingDistance() +
           speed * speed / (2.0f * std::max(agent.GetAcceleration(), 1e-3f));
}

float Distance(const float* a, const float* b) {
    return std::sqrt(dtVdistSqr(a, b));
}

// The crowd's copy of an agent's authored settings.
void CopyAgentSettings(const NavMeshAgent& agent, dtCrowdAgentParams& params) {
    params.radius = agent.GetRadius();
    params.height = agent.GetHeight();
    params.maxAcceleration = agent.GetAcceleration();
    params.maxSpeed = agent.GetSpeed();
    // Both ranges grow with the agent: a radius of 0.5 looks 6 units around for neighbours and 15
    // along the path for shortcuts.
    params.collisionQueryRange = agent.GetRadius() * 12.0f;
    params.pathOptimizationRange = agent.GetRadius() * 30.0f;
}

}  // namespace

struct NavigationSystem::Crowd {
    struct Deleter {
        void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
    };
    std::unique_ptr<dtCrowd, Deleter> crowd;
};

// The wrapper lives as long as the system, so _crowd can be dereferenced anywhere; the dtCrowd
// inside it is null until a build succeeds.
NavigationSystem::NavigationSystem(const core::Time& time)
    : _time(time), _crowd(std::make_unique<Crowd>()) {}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::Clear() {
    // Agents leave while the crowd still exists, and the crowd goes before the mesh it was
    // initialised with. Destinations stay on the agents, so Place can ask for them again after the
    // next build.
    for (NavMeshAgent* agent : _agents) {
        Leave(*agent);
    }
    _crowd->crowd.reset();
    _mesh.reset();
}

bool NavigationSystem::Build(const std::string& cacheName) {
    Clear();

    _rectangleScratch.clear();
    for (const NavMeshSurface* surface : _surfaces) {
        _rectangleScratch.push_back({surface->GetTransform().GetLocalToWorldMatrix(),
                                     surface->GetCenter(), surface->GetSize()});
    }
    _boxScratch.clear();
    for (const NavMeshObstacle* obstacle : _obstacles) {
        _boxScratch.push_back({obstacle->GetTransform().GetLocalToWorldMatrix(),
                               obstacle->GetCenter(), obstacle->GetSize()});
    }
    _mesh = _cache && !cacheName.empty()
                ? _cache->Build(cacheName, _rectangleScratch, _boxScratch, _settings)
                : NavMesh::Build(_rectangleScratch, _boxScratch, _settings);
    if (!_mesh) {
        return false;
    }
    _crowd->crowd.reset(dtAllocCrowd());
    // Twice the build radius leaves room for larger agents, but at least 1: a radius of 0.5 gives
    // 1, and 0.8 gives 1.6.
    const float maxRadius = std::max(_settings.agentRadius * 2.0f, 1.0f);
    if (!_crowd->crowd ||
        !_crowd->crowd->init(_settings.maxAgents, maxRadius, _mesh->GetDetour().mesh.get())) {
        core::Log::Warning("NavigationSystem: the agent crowd could not be made");
        _crowd->crowd.reset();
        return false;
    }
    for (NavMeshAgent* agent : _agents) {
        Place(*agent, agent->GetTransform().GetPosition());
    }
    return true;
}

void NavigationSystem::Step(core::FramePhase phase) {
    dtCrowd* crowd = _crowd->crowd.get();
    if (phase != core::FramePhase::Simulation || crowd == nullptr) {
        return;
    }
    const float deltaTime = _time.DeltaTime();
    // This runs before the time check, so an agent moved during a pause is still placed at once.
    for (NavMeshAgent* agent : _agents) {
        // Someone moved the transform: the agent goes where it was put.
        if (agent->_crowdIndex >= 0 && agent->GetTransform().Version() != agent->_writtenVersion) {
            Place(*agent, agent->GetTransform().GetPosition());
        }
    }
    if (deltaTime <= 0.0f) {
        return;
    }
    crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : _agents) {
        if (agent->_crowdIndex < 0) {
            continue;
        }
        // HasPath must be asked first: RemainingDistance is 0 without a valid path, so an agent
        // still waiting for its path would count as arrived.
        if (HasPath(*agent) && RemainingDistance(*agent) <= StopWithin(*agent)) {
            crowd->resetMoveTarget(agent->_crowdIndex);
            agent->_arrived = true;
        }
        WriteBack(*agent, deltaTime);
    }
}

void NavigationSystem::WriteBack(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent* state = _crowd->crowd->getAgent(agent._crowdIndex);
    core::Transform& transform = agent.GetTransform();
    const math::Vector3 position(state->npos[0], state->npos[1] - _settings.cellHeight,
                                 state->npos[2]);
    const math::Vector3 flat(state->vel[0], 0.0f, state->vel[2]);
    if (glm::length(flat) > TurningSpeed) {
        // Yaw about +Y, measured from +Z towards +X.
        const math::Vector3 forward = transform.Forward();
        const float current = std::atan2(forward.x, forward.z);
        const float wanted = std::atan2(flat.x, flat.z);
        // The remainder picks the shorter way round: from 170 to -170 degrees the difference is
        // -340, which becomes a turn of 20.
        float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
        // The turn is limited per step: 120 degrees a second over 0.02 seconds allows 2.4 degrees.
        const float maxTurn = agent._angularSpeed * math::Deg2Rad * deltaTime;
        turn = std::clamp(turn, -maxTurn, maxTurn);
        // The rotation is rebuilt from yaw alone, so pitch and roll are dropped while the agent
        // turns.
        transform.SetPositionAndRotation(
            position, glm::angleAxis(current + turn, math::Vector3(0.0f, 1.0f, 0.0f)));
    } else {
        transform.SetPosition(position);
    }
    // Taken after the write, so the next Step does not mistake this move for someone else's.
    agent._writtenVersion = transform.Version();
}

size_t NavigationSystem::ActiveAgentCount() const {
    return static_cast<size_t>(std::count_if(
        _agents.begin(), _agents.end(), [](const NavMeshAgent* a) { return a->_crowdIndex >= 0; }));
}

void NavigationSystem::Add(NavMeshSurface& surface) {
    _surfaces.push_back(&surface);
}

void NavigationSystem::Remove(NavMeshSurface& surface) {
    nav::Remove(_surfaces, &surface);
}

void NavigationSystem::Add(NavMeshObstacle& obstacle) {
    _obstacles.push_back(&obstacle);
}

void NavigationSystem::Remove(NavMeshObstacle& obstacle) {
    nav::Remove(_obstacles, &obstacle);
}

void NavigationSystem::Add(NavMeshAgent& agent) {
    _agents.push_back(&agent);
    // Before a build the agent is only listed, and Build places it later.
    if (_crowd->crowd) {
        Place(agent, agent.GetTransform().GetPosition());
    }
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    Leave(agent);
    nav::Remove(_agents, &agent);
}

void NavigationSystem::Place(NavMeshAgent& agent, const math::Vector3& position) {
    // Leaving first keeps an agent to one slot, and leaves it outside the crowd when any later
    // step fails.
    Leave(agent);
    dtCrowd* crowd = _crowd->crowd.get();
    math::Vector3 onMesh;
    // A crowd exists only together with its mesh, so testing the crowd first also guards the use
    // of _mesh.
    if (crowd == nullptr ||
        !_mesh->SamplePosition(position + math::Vector3(0.0f, _settings.cellHeight, 0.0f),
                               math::Vector3(PlacementReach), onMesh)) {
        return;
    }
    dtCrowdAgentParams params{};
    CopyAgentSettings(agent, params);
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.separationWeight = 2.0f;
    const float at[3] = {onMesh.x, onMesh.y, onMesh.z};
    agent._crowdIndex = crowd->addAgent(at, &params);
    if (agent._crowdIndex < 0) {
        core::Log::Warning("NavMeshAgent on '" + agent.GetGameObject().GetName() +
                           "': the crowd is full");
        return;
    }
    // The transform snaps to the sampled point, which may differ from the requested position by up
    // to PlacementReach on each axis.
    agent.GetTransform().SetPosition(onMesh - math::Vector3(0.0f, _settings.cellHeight, 0.0f));
    agent._writtenVersion = agent.GetTransform().Version();
    // The new slot knows nothing of an earlier target, so the destination kept on the agent is
    // requested again.
    if (agent._hasDestination) {
        RequestTarget(agent);
    }
}

void NavigationSystem::Leave(NavMeshAgent& agent) {
    if (agent._crowdIndex >= 0 && _crowd->crowd) {
        _crowd->crowd->removeAgent(agent._crowdIndex);
    }
    // Reset even when no crowd exists, so no stale index can reach a later crowd.
    agent._crowdIndex = -1;
}

bool NavigationSystem::RequestTarget(NavMeshAgent& agent) {
    if (agent._crowdIndex < 0) {
        return false;
    }
    const NavMesh::Detour& detour = _mesh->GetDetour();
    const math::Vector3 target =
        agent._destination + math::Vector3(0.0f, _settings.cellHeight, 0.0f);
    const float centre[3] = {target.x, target.y, target.z};
    const float extents[3] = {PlacementReach, PlacementReach, PlacementReach};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour can report success with a zero reference when no polygon lies within reach, so both
    // are checked.
    if (dtStatusFailed(
            detour.query->findNearestPoly(centre, extents, &detour.filter, &ref, nearest)) ||
        ref == 0) {
        return false;
    }
    agent._arrived = false;
    // True means that the crowd took the request; the path itself is worked out in later updates,
    // during which PathPending holds.
    return _crowd->crowd->requestMoveTarget(agent._crowdIndex, ref, nearest);
}

void NavigationSystem::StopAgent(NavMeshAgent& agent) {
    if (agent._crowdIndex >= 0) {
        _crowd->crowd->resetMoveTarget(agent._crowdIndex);
    }
}

void NavigationSystem::UpdateParameters(NavMeshAgent& agent) {
    if (agent._crowdIndex < 0) {
        return;
    }
    // Starting from the current parameters keeps the flags and separation weight that Place set,
    // which CopyAgentSettings does not touch.
    dtCrowdAgentParams params = _crowd->crowd->getAgent(agent._crowdIndex)->params;
    CopyAgentSettings(agent, params);
    _crowd->crowd->updateAgentParameters(agent._crowdIndex, &params);
}

math::Vector3 NavigationSystem::Velocity(const NavMeshAgent& agent) const {
    if (agent._crowdIndex < 0) {
        return math::Vector3(0.0f);
    }
    const float* vel = _crowd->crowd->getAgent(agent._crowdIndex)->vel;
    return {vel[0], vel[1], vel[2]};
}

float NavigationSystem::RemainingDistance(const NavMeshAgent& agent) const {
    if (!HasPath(agent)) {
        return 0.0f;
    }
    const dtCrowdAgent* state = _crowd->crowd->getAgent(agent._crowdIndex);
    // Sums the legs from the agent through the known corners. Legs of 3 and 4 with the target 5
    // beyond the last corner give 12; bends past that corner are not counted, so the result can
    // fall short of the real path.
    const float* from = state->npos;
    float distance = 0.0f;
    for (int i = 0; i < state->ncorners; ++i) {
        distance += Distance(from, &state->cornerVerts[i * 3]);
        from = &state->cornerVerts[i * 3];
    }
    // Corners stop at a few; past the last one, count the straight line to the target.
    if (state->ncorners == 0 || !(state->cornerFlags[state->ncorners - 1] & DT_STRAIGHTPATH_END)) {
        distance += Distance(from, state->targetPos);
    }
    return distance;
}

bool NavigationSystem::HasPath(const NavMeshAgent& agent) const {
    // A target that failed is neither valid here nor pending in PathPending.
    return agent._crowdIndex >= 0 &&
           _crowd->crowd->getAgent(agent._crowdIndex)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavigationSystem::PathPending(const NavMeshAgent& agent) const {
    if (agent._crowdIndex < 0) {
        return false;
    }
    const unsigned char state = _crowd->crowd->getAgent(agent._crowdIndex)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace engine::nav
