#pragma once

#include "engine/math/Math.h"

namespace engine::physics {

enum class ShapeKind { Box, Sphere, Capsule };

// A collider's shape in world units (the transform's scale already applied), centred on the
// collider's world pose. Plain data, so the world can tell when its mirror must be rebuilt.
struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    math::Vector3 halfExtents{0.5f};  // box
    float radius = 0.5f;              // sphere and capsule
    float height = 2.0f;              // capsule, from cap tip to cap tip
    int axis = 1;                     // capsule: 0 X, 1 Y, 2 Z in the collider's own frame

    bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine::physics
