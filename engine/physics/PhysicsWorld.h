#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/physics/ColliderHandle.h"
#include "engine/physics/RaycastHit.h"

namespace engine::physics {

class Collider;

// The runtime's collision world (no dynamics): it mirrors every enabled collider, answers ray
// casts and reports trigger overlaps once per frame at FramePhase::Simulation.
//
// Layers are GameObject::GetLayer() values 0-31; a layer mask has one bit per layer. Objects on
// IgnoreRaycastLayer are left out of ray casts unless a mask names that layer.
//
// Ray casts see transforms as of the last Simulation step or SyncTransforms call; a collider
// enabled, or whose shape or trigger flag was set, since then is seen as it is now.
//
// Ray hits come nearest first; hits at equal distance come in ascending instance id of their
// colliders, so the order never depends on the broadphase. A ray starting inside a collider
// does not hit that collider.
//
// Triggers: each Simulation step tests every trigger against the colliders whose bounds it
// meets with an exact shape test (touching counts). A pair that starts overlapping gets
// OnTriggerEnter, one that stops gets OnTriggerExit. Both objects hear each event, trigger side
// first (between two triggers, the lower instance id first), on every component that implements
// ITriggerListener and is enabled, active and not waiting for destruction. Disabling or
// destroying a collider (or its object) while it overlaps ends its pairs at once with
// OnTriggerExit. Callbacks may enable, disable or destroy colliders: events that arise during a
// callback are queued and delivered after it, and an enter whose collider has gone before its
// turn is dropped with no exit.
class PhysicsWorld final : public core::RuntimeSystem {
public:
    using Vector3 = math::Vector3;

    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr uint32_t AllLayers = 0xffffffffu;
    static constexpr uint32_t DefaultRaycastLayers = AllLayers & ~(1u << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(core::FramePhase phase) override;

    // Brings every mirror whose transform changed up to date.
    void SyncTransforms();

    // The nearest hit, if any.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = Infinity, uint32_t layerMask = DefaultRaycastLayers,
                 TriggerQuery triggers = TriggerQuery::Collide);
    // Every hit, in the order documented above. The second form fills a vector the caller
    // keeps, so repeated casts allocate nothing, and returns the number of hits.
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance = Infinity,
                                       uint32_t layerMask = DefaultRaycastLayers,
                                       TriggerQuery triggers = TriggerQuery::Collide);
    size_t RaycastAll(const Vector3& origin, const Vector3& direction,
                      std::vector<RaycastHit>& hits, float maxDistance = Infinity,
                      uint32_t layerMask = DefaultRaycastLayers,
                      TriggerQuery triggers = TriggerQuery::Collide);

    size_t ColliderCount() const;
    // Pairs of a trigger and another collider that overlap now.
    size_t TriggerPairCount() const;

private:
    friend class Collider;
    struct Impl;

    ColliderHandle Register(Collider& collider);
    // Re-reads the collider's shape, trigger flag and pose.
    void Refresh(ColliderHandle handle);
    void Unregister(ColliderHandle handle);

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::physics
