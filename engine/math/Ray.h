#pragma once

#include "engine/math/Math.h"

namespace engine::math {

// A half-line from an origin along a unit direction, as screen picking and ray casts use.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine::math
