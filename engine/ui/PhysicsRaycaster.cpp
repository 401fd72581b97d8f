/*
 * Casts rays from the camera on its own object into the physics world, and is registered with the
 * event system while enabled.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

const std::vector<physics::RaycastHit>& PhysicsRaycaster::Raycast(
    const math::Vector2& screenPoint) {
    // Clearing comes before the early return so that earlier hits are not reported again. Callers
    // get a reference to this list, which the next cast overwrites.
    _hits.clear();
    const auto* camera = GetComponent<render::Camera>();
    auto* world = GetRuntime().GetSystem<physics::PhysicsWorld>();
    if (camera == nullptr || world == nullptr) {
        return _hits;
    }
    const math::Ray ray = camera->ScreenPointToRay(screenPoint);
    // The far clip plane bounds the ray's length.
    world->RaycastAll(ray.origin, ray.direction, _hits, camera->GetFarClipPlane(), _eventMask);
    return _hits;
}

void PhysicsRaycaster::OnEnable() {
    if (auto* events = GetRuntime().GetSystem<EventSystem>()) {
        events->Register(*this);
    }
}

void PhysicsRaycaster::OnDisable() {
    if (auto* events = GetRuntime().GetSystem<EventSystem>()) {
        events->Unregister(*this);
    }
}

}  // namespace engine::ui
