/*
 * Turns the sphere's radius and its object's scale into the world shape physics reads, and calls
 * ShapeChanged on every SetRadius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::WorldShape(const Vector3& lossyScale) const {
    const Vector3 scale = glm::abs(lossyScale);
    ColliderShape shape;
    shape.kind = ShapeKind::Sphere;
    // Signs are dropped: radius -0.5 at scale (1, -3, 2) gives 1.5.
    shape.radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
    return shape;
}

}  // namespace engine::physics
