#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

// A sphere; a non-uniform scale grows it by the largest of the three factors.
class SphereCollider final : public Collider {
public:
    float GetRadius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape WorldShape(const Vector3& lossyScale) const override;

    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v("radius", _radius);
    }

private:
    float _radius = 0.5f;
};

}  // namespace engine::physics
