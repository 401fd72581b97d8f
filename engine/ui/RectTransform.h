#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// The rectangle of a UI object, placed in its parent's rectangle by anchors, a pivot, a size
// delta and an anchored position (y grows upwards). It lives beside the object's Transform:
// the Transform keeps the hierarchy and gives the local scale and the rotation about Z (so
// scale tweens work on UI), while positions come from here. The UI system computes the rects
// of every canvas each frame, parents first.
class RectTransform : public core::Behaviour {
public:
    using Vector2 = math::Vector2;

    const Vector2& GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value) { _anchorMin = value; }
    const Vector2& GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value) { _anchorMax = value; }
    const Vector2& GetPivot() const { return _pivot; }
    void SetPivot(Vector2 value) { _pivot = value; }
    const Vector2& GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value) { _sizeDelta = value; }
    const Vector2& GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }

    // Places this rect in a parent rect given in the parent's local space, with the parent's
    // local-to-screen matrix; updates the local rect and this rect's own matrix.
    void Compute(const Rect& parentRect, const glm::mat3& parentToScreen);
    // Makes this the full-screen root of a canvas: size in canvas units, scale to pixels.
    void ComputeAsRoot(Vector2 screenSize, float scaleFactor);

    // The rect in local space: the pivot is at the origin. Valid after the last layout.
    const Rect& GetRect() const { return _rect; }
    const glm::mat3& LocalToScreen() const { return _localToScreen; }
    // Corners in screen pixels from the bottom left: lower left, lower right, upper right,
    // upper left.
    std::array<Vector2, 4> ScreenCorners() const;
    Vector2 ScreenCenter() const;
    // Whether a point in screen pixels from the bottom left lies inside the rect.
    bool ContainsScreenPoint(Vector2 point) const;
    // A screen point (pixels from the bottom left) in this rect's local space.
    Vector2 ScreenToLocal(Vector2 point) const;

    template <class V>
    void VisitFields(V& v) {
        v("anchorMin", _anchorMin);
        v("anchorMax", _anchorMax);
        v("pivot", _pivot);
        v("sizeDelta", _sizeDelta);
        v("anchoredPosition", _anchoredPosition);
    }

private:
    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100.0f};
    Vector2 _anchoredPosition{0.0f};
    Rect _rect;
    glm::mat3 _localToScreen{1.0f};
};

}  // namespace engine::ui
