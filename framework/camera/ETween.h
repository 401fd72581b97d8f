#pragma once

#include "engine/math/Math.h"

namespace framework::camera {

// Exponential approach: each step closes the same fraction of the remaining gap, whatever the
// frame rate.
struct ETween {
    static float Step(float current, float target, float omega, float deltaTime);
    static engine::math::Vector2 Step(const engine::math::Vector2& current,
                                      const engine::math::Vector2& target, float omega,
                                      float deltaTime);
    static engine::math::Vector3 Step(const engine::math::Vector3& current,
                                      const engine::math::Vector3& target, float omega,
                                      float deltaTime);
    // Angles in degrees, along the shorter way round.
    static float StepAngle(float current, float target, float omega, float deltaTime);
};

}  // namespace framework::camera
