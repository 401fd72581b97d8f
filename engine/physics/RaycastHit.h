#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine::physics {

class Collider;

// One collider a ray met: where, with which surface normal, and how far along the ray.
struct RaycastHit {
    core::Ref<Collider> collider;
    math::Vector3 point{0.0f};
    math::Vector3 normal{0.0f};
    float distance = 0.0f;
};

// Whether ray casts meet trigger volumes (they do by default: clickable volumes are triggers).
enum class TriggerQuery { Collide, Ignore };

}  // namespace engine::physics
