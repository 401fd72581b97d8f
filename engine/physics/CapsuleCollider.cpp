/*
 * Stores a capsule's dimensions and scales them into a world shape, pushing each change to the
 * physics mirror.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    _direction = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::WorldShape(const Vector3& lossyScale) const {
    const Vector3 scale = glm::abs(lossyScale);
    const int axis = static_cast<int>(_direction);
    // The modulo picks the two other axes: for Y (1) they are 2 and 0.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    ColliderShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.axis = axis;
    shape.radius = std::abs(_radius) * across;
    // Radius 0.5 and height 2 along Y at scale (3, 1, 1) give radius 1.5, so the height rises to
    // 3.
    shape.height = std::max(std::abs(_height) * scale[axis], 2.0f * shape.radius);
    return shape;
}

}  // namespace engine::physics
