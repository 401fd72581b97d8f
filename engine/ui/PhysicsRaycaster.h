#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine::ui {

// Lets the event system send pointer events to scene objects: put it beside a Camera, and a
// press that lands on no UI graphic is ray cast through that camera into the physics world. The
// nearest collider (on a layer of eventMask) whose object or a parent handles pointer events
// becomes the target; colliders without handlers, such as tap volumes, let the ray pass.
class PhysicsRaycaster : public core::Behaviour {
public:
    uint32_t GetEventMask() const { return _eventMask; }
    void SetEventMask(uint32_t mask) { _eventMask = mask; }

    // What the ray through a screen point (pixels from the top left) meets, nearest first;
    // nothing without a camera beside it or a physics world.
    const std::vector<physics::RaycastHit>& Raycast(const math::Vector2& screenPoint);

    template <class V>
    void VisitFields(V& v) {
        v("eventMask", _eventMask);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t _eventMask = physics::PhysicsWorld::DefaultRaycastLayers;
    // Kept between casts so that a cast allocates nothing.
    std::vector<physics::RaycastHit> _hits;
};

}  // namespace engine::ui
