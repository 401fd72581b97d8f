#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/serial/EnumNames.h"
#include "framework/camera/Bounds.h"
#include "framework/camera/Plane.h"

namespace framework::camera {

// The ground plane the camera pans over.
enum class PlaneAxis { XY = 0, XZ = 1 };

// The box the player's panning stays in, and the ground plane under the camera.
class CameraViewBounds : public engine::core::Behaviour {
public:
    // Rebuilt from the authored centre and size.
    Bounds GetBounds() const;
    void SetBounds(const Bounds& bounds);
    PlaneAxis GetPlaneAxis() const { return _planeAxis; }
    void SetPlaneAxis(PlaneAxis axis);

    bool Contains(const engine::math::Vector3& point) const;
    engine::math::Vector3 ClosestPoint(const engine::math::Vector3& point) const;
    // Where the ray's line meets the ground plane, even when the plane lies behind the ray or
    // the ray runs parallel to it (the ray's origin then).
    engine::math::Vector3 GroundRayCast(const engine::math::Ray& ray) const;

    template <class V>
    void VisitFields(V& v) {
        v("_boundsCenter", _boundsCenter);
        v("_boundsSize", _boundsSize);
        v("_planeAxis", _planeAxis);
    }

protected:
    void Awake() override;

private:
    void Rebuild();

    engine::math::Vector3 _boundsCenter{0.0f};
    engine::math::Vector3 _boundsSize{1.0f};
    PlaneAxis _planeAxis = PlaneAxis::XZ;
    Bounds _bounds;
    Plane _plane;
};

}  // namespace framework::camera

template <>
struct engine::serial::EnumNames<framework::camera::PlaneAxis> {
    static constexpr std::array<std::pair<framework::camera::PlaneAxis, std::string_view>, 2>
        values{
            {{framework::camera::PlaneAxis::XY, "XY"}, {framework::camera::PlaneAxis::XZ, "XZ"}}};
};
