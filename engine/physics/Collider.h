#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/physics/ColliderHandle.h"
#include "engine/physics/ColliderShape.h"

namespace engine::physics {

class PhysicsWorld;

// Base of the shapes that ray casts and trigger volumes test against. While enabled on an active
// object it is mirrored in its runtime's PhysicsWorld, which follows its transform.
class Collider : public core::Behaviour {
public:
    using Vector3 = math::Vector3;

    // Offset of the shape from the object's origin, in the object's own frame.
    const Vector3& GetCenter() const { return _center; }
    void SetCenter(const Vector3& center);
    // A trigger reports overlaps to listeners instead of being solid.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // The shape in world units for the given world scale of the transform.
    virtual ColliderShape WorldShape(const Vector3& lossyScale) const = 0;

    // The fields every shape shares; each shape lists these before its own.
    template <class V>
    void VisitFields(V& v) {
        v("center", _center);
        v("isTrigger", _isTrigger);
    }

protected:
    Collider() = default;
    // Derived setters call this so that the mirror picks up the change at once.
    void ShapeChanged();

private:
    void OnEnable() final;
    void OnDisable() final;

    Vector3 _center{0.0f};
    bool _isTrigger = false;
    PhysicsWorld* _world = nullptr;
    ColliderHandle _handle;
};

}  // namespace engine::physics
