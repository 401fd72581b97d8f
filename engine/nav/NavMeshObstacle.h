#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine::nav {

class NavigationSystem;

// A box carved out of the navigation mesh when it is built (with the agent radius around it).
// Boxes are expected upright, turned about Y only; the footprint is their bottom face.
class NavMeshObstacle final : public core::Behaviour {
public:
    const math::Vector3& GetCenter() const { return _center; }
    void SetCenter(const math::Vector3& center) { _center = center; }
    const math::Vector3& GetSize() const { return _size; }
    void SetSize(const math::Vector3& size) { _size = size; }

    template <class V>
    void VisitFields(V& v) {
        v("center", _center);
        v("size", _size);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    math::Vector3 _center{0.0f};
    math::Vector3 _size{1.0f};
    NavigationSystem* _system = nullptr;
};

}  // namespace engine::nav
