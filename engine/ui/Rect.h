#pragma once

#include "engine/math/Math.h"

namespace engine::ui {

// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).
struct Rect {
    math::Vector2 min{0.0f};
    math::Vector2 size{0.0f};

    math::Vector2 Max() const { return min + size; }
    math::Vector2 Center() const { return min + size * 0.5f; }
    bool Contains(math::Vector2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x &&
               point.y <= min.y + size.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Space kept free inside a rectangle's edges.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

}  // namespace engine::ui
