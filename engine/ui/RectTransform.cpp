/*
 * Turns anchors, pivot, offsets and the Transform's scale and rotation into a local rect and a
 * local-to-screen matrix. ComputeAsRoot starts the chain and Compute continues it from the
 * parent's results, so parents must be computed first. The screen queries read just these two
 * stored results, so a changed anchor or size shows in them after the next computation.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine::ui {

namespace {

glm::vec2 Apply(const glm::mat3& matrix, glm::vec2 point) {
    return glm::vec2(matrix * glm::vec3(point, 1.0f));
}

}  // namespace

void RectTransform::Compute(const Rect& parentRect, const glm::mat3& parentToScreen) {
    const Vector2 anchorLow = parentRect.min + _anchorMin * parentRect.size;
    const Vector2 anchorHigh = parentRect.min + _anchorMax * parentRect.size;
    // Stretched anchors make the delta relative: anchors 0 and 1 in a parent 200 wide with a delta
    // of -20 give 180.
    const Vector2 size = anchorHigh - anchorLow + _sizeDelta;
    const Vector2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition;
    // Puts the pivot at the origin, so that scale and rotation act about it: width 180 with pivot
    // 0.5 runs from -90 to 90.
    _rect = Rect{-_pivot * size, size};

    const core::Transform& transform = GetTransform();
    const math::Vector3 scale = transform.GetLocalScale();
    // Only the turn about Z means anything on a flat canvas.
    const math::Vector3 right = transform.GetLocalRotation() * math::Vector3(1, 0, 0);
    const float angle = std::atan2(right.y, right.x);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Columns: x axis, y axis, translation.
    const glm::mat3 local(glm::vec3(c * scale.x, s * scale.x, 0.0f),
                          glm::vec3(-s * scale.y, c * scale.y, 0.0f),
                          glm::vec3(pivotInParent, 1.0f));
    // The order matters: a point goes through the local matrix first, then the parent's.
    _localToScreen = parentToScreen * local;
}

void RectTransform::ComputeAsRoot(Vector2 screenSize, float scaleFactor) {
    // A root starts at the origin whatever its pivot. At scale 2, 1920 pixels become 960 units,
    // which the matrix doubles again; the scale must not be 0.
    _rect = Rect{Vector2(0.0f), screenSize / scaleFactor};
    _localToScreen =
        glm::mat3(glm::vec3(scaleFactor, 0, 0), glm::vec3(0, scaleFactor, 0), glm::vec3(0, 0, 1));
}

std::array<math::Vector2, 4> RectTransform::ScreenCorners() const {
    const Vector2 low = _rect.min;
    const Vector2 high = _rect.Max();
    return {Apply(_localToScreen, low), Apply(_localToScreen, {high.x, low.y}),
            Apply(_localToScreen, high), Apply(_localToScreen, {low.x, high.y})};
}

math::Vector2 RectTransform::ScreenCenter() const {
    return Apply(_localToScreen, _rect.Center());
}

math::Vector2 RectTransform::ScreenToLocal(Vector2 point) const {
    return Apply(glm::inverse(_localToScreen), point);
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    // A rect scaled to nothing cannot be hit (and has no inverse).
    if (std::abs(glm::determinant(_localToScreen)) < 1e-12f) {
        return false;
    }
    return _rect.Contains(ScreenToLocal(point));
}

}  // namespace engine::ui
