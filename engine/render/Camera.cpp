/*
 * Derives the view and projection matrices from the transform and lens settings on each call, and
 * uses them to convert between screen pixels and world space. ScreenPointToRay inverts the same
 * matrix product that WorldToScreenPoint applies, so the two must keep the same pixel convention,
 * with y growing downwards. Enabling and disabling the camera registers it with the RenderSystem
 * and removes it, if the runtime has one.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine::render {

using math::Matrix4;
using math::Vector3;
using math::Vector4;

void Camera::SetPixelSize(int width, int height) {
    // At least one pixel each way, so Aspect and the pixel conversions don't divide by zero.
    _pixelWidth = std::max(width, 1);
    _pixelHeight = std::max(height, 1);
}

float Camera::Aspect() const {
    return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight);
}

Matrix4 Camera::GetWorldToCameraMatrix() const {
    const core::Transform& transform = GetTransform();
    const Matrix4 cameraToWorld = glm::translate(Matrix4(1.0f), transform.GetPosition()) *
                                  glm::mat4_cast(transform.GetRotation());
    // The object's scale is left out, so it cannot distort the view. Negating z puts what lies
    // along the camera's positive z axis on the negative side, where glm's projections look by
    // default.
    return glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4 Camera::GetProjectionMatrix() const {
    if (_orthographic) {
        // The size is half the view's height: 5 at aspect 2 shows 10 units by 20.
        const float halfHeight = _orthographicSize;
        const float halfWidth = halfHeight * Aspect();
        return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, _near, _far);
    }
    return glm::perspective(_fieldOfView * math::Deg2Rad, Aspect(), _near, _far);
}

math::Ray Camera::ScreenPointToRay(const math::Vector2& screen) const {
    // At 800 pixels wide, x 0, 400 and 800 become -1, 0 and 1; y is flipped, so 0 becomes 1.
    const float x = 2.0f * screen.x / static_cast<float>(_pixelWidth) - 1.0f;
    const float y = 1.0f - 2.0f * screen.y / static_cast<float>(_pixelHeight);
    const Matrix4 clipToWorld = glm::inverse(GetProjectionMatrix() * GetWorldToCameraMatrix());
    Vector4 nearPoint = clipToWorld * Vector4(x, y, -1.0f, 1.0f);
    Vector4 farPoint = clipToWorld * Vector4(x, y, 1.0f, 1.0f);
    // Inverting a perspective projection leaves w other than 1, hence the division. The ray starts
    // at clip depth -1, not at the camera's position.
    const Vector3 origin = Vector3(nearPoint) / nearPoint.w;
    const Vector3 end = Vector3(farPoint) / farPoint.w;
    return {origin, glm::normalize(end - origin)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 clip = GetProjectionMatrix() * GetWorldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector3 ndc = Vector3(clip) / clip.w;
    // Depth is in world units along the view direction, not the projected z, and is negative
    // behind the camera.
    const float depth = glm::dot(world - GetTransform().GetPosition(), GetTransform().Forward());
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(_pixelWidth),
            (0.5f - ndc.y * 0.5f) * static_cast<float>(_pixelHeight), depth};
}

void Camera::OnEnable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Register(*this);
    }
}

void Camera::OnDisable() {
    if (auto* system = GetRuntime().GetSystem<RenderSystem>()) {
        system->Unregister(*this);
    }
}

}  // namespace engine::render
