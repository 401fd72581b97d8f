/*
 * Ties a collider's enabled span to its mirror in the physics world: enabling registers it,
 * disabling unregisters it, and setters in between refresh it through the stored handle.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

void Collider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // While disabled there is no mirror; the setter's value is simply stored, and registering
    // reads it later.
    if (_world != nullptr) {
        _world->Refresh(_handle);
    }
}

void Collider::OnEnable() {
    // Null leaves the collider unregistered, and the later calls then do nothing.
    _world = GetRuntime().GetSystem<PhysicsWorld>();
    if (_world == nullptr) {
        core::Log::Warning("Collider on '" + GetGameObject().GetName() +
                           "' has no physics world to join");
        return;
    }
    _handle = _world->Register(*this);
}

void Collider::OnDisable() {
    if (_world == nullptr) {
        return;
    }
    // Clear first: exit callbacks run inside Unregister and may touch this collider again.
    PhysicsWorld* world = _world;
    const ColliderHandle handle = _handle;
    _world = nullptr;
    _handle = {};
    world->Unregister(handle);
}

}  // namespace engine::physics
