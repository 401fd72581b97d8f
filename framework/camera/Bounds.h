#pragma once

#include <glm/common.hpp>

#include "engine/math/Math.h"

namespace framework::camera {

// An axis-aligned box by centre and size; points on its faces are inside.
struct Bounds {
    engine::math::Vector3 center{0.0f};
    engine::math::Vector3 size{0.0f};

    engine::math::Vector3 Min() const { return center - size * 0.5f; }
    engine::math::Vector3 Max() const { return center + size * 0.5f; }

    bool Contains(const engine::math::Vector3& point) const {
        const engine::math::Vector3 low = Min();
        const engine::math::Vector3 high = Max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
               point.z >= low.z && point.z <= high.z;
    }
    // The point of the box nearest to the given one (itself when inside).
    engine::math::Vector3 ClosestPoint(const engine::math::Vector3& point) const {
        return glm::clamp(point, Min(), Max());
    }
};

}  // namespace framework::camera
