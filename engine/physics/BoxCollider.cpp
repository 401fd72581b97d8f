/*
 * Turns a box's edge lengths and the object's scale into world half extents.
 */
#include "engine/physics/BoxCollider.h"

namespace engine::physics {

void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape(const Vector3& lossyScale) const {
    ColliderShape shape;
    shape.kind = ShapeKind::Box;
    // Size 2 at scale -3 gives 3; abs drops a mirroring sign.
    shape.halfExtents = glm::abs(_size * lossyScale) * 0.5f;
    return shape;
}

}  // namespace engine::physics
