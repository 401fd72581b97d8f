#include "framework/camera/CameraViewBounds.h"

namespace framework::camera {

using engine::math::Vector3;

void CameraViewBounds::Awake() {
    Rebuild();
}

Bounds CameraViewBounds::GetBounds() const {
    return Bounds{_boundsCenter, _boundsSize};
}

void CameraViewBounds::SetBounds(const Bounds& bounds) {
    _boundsCenter = bounds.center;
    _boundsSize = bounds.size;
    Rebuild();
}

void CameraViewBounds::SetPlaneAxis(PlaneAxis axis) {
    _planeAxis = axis;
    Rebuild();
}

bool CameraViewBounds::Contains(const Vector3& point) const {
    return _bounds.Contains(point);
}

Vector3 CameraViewBounds::ClosestPoint(const Vector3& point) const {
    return _bounds.ClosestPoint(point);
}

Vector3 CameraViewBounds::GroundRayCast(const engine::math::Ray& ray) const {
    float enter = 0.0f;
    _plane.Raycast(ray, enter);  // the side of the plane does not matter here
    return ray.GetPoint(enter);
}

void CameraViewBounds::Rebuild() {
    _bounds = GetBounds();
    // Through the origin: facing down onto the ground, or forward for a wall-like view.
    _plane = _planeAxis == PlaneAxis::XZ ? Plane{Vector3(0.0f, -1.0f, 0.0f), 0.0f}
                                         : Plane{Vector3(0.0f, 0.0f, 1.0f), 0.0f};
}

}  // namespace framework::camera
