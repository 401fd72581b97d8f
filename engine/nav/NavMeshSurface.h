#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace engine::nav {

class NavigationSystem;

// A walkable rectangle for the navigation mesh: size x by z in the object's own frame, around
// the centre, lying in the object's local XZ plane. Read when NavigationSystem::Build runs.
class NavMeshSurface final : public core::Behaviour {
public:
    const math::Vector3& GetCenter() const { return _center; }
    void SetCenter(const math::Vector3& center) { _center = center; }
    const math::Vector2& GetSize() const { return _size; }
    void SetSize(const math::Vector2& size) { _size = size; }

    template <class V>
    void VisitFields(V& v) {
        v("center", _center);
        v("size", _size);
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    math::Vector3 _center{0.0f};
    math::Vector2 _size{10.0f};
    NavigationSystem* _system = nullptr;
};

}  // namespace engine::nav
