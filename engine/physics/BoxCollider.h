#pragma once

#include "engine/physics/Collider.h"

namespace engine::physics {

// A box of the given size (edge lengths in the object's own frame), scaled with the object.
class BoxCollider final : public Collider {
public:
    const Vector3& GetSize() const { return _size; }
    void SetSize(const Vector3& size);

    ColliderShape WorldShape(const Vector3& lossyScale) const override;

    template <class V>
    void VisitFields(V& v) {
        Collider::VisitFields(v);
        v("size", _size);
    }

private:
    Vector3 _size{1.0f};
};

}  // namespace engine::physics
