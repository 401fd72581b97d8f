#pragma once

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace framework::camera {

// A plane as a unit normal and the signed distance of the origin from it.
struct Plane {
    engine::math::Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    // Whether the ray meets the plane in front of its origin. enter is the distance along the
    // ray to the meeting point: negative when the plane is behind, 0 when the ray runs
    // parallel to it.
    bool Raycast(const engine::math::Ray& ray, float& enter) const {
        const float along = glm::dot(ray.direction, normal);
        const float towards = -glm::dot(ray.origin, normal) - distance;
        if (std::abs(along) < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = towards / along;
        return enter > 0.0f;
    }
};

}  // namespace framework::camera
