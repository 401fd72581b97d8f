#pragma once

#include "engine/math/Math.h"

namespace framework::camera {

// A critically damped spring: the value glides to its target without overshoot. Each step
// takes the frame's delta time; the velocity is kept between calls by the caller.
struct DTween {
    float position = 0.0f;
    float velocity = 0.0f;
    float omega = 0.0f;

    // Advances position towards target in place.
    void Step(float target, float deltaTime);

    static float Step(float current, float target, float& velocity, float omega, float deltaTime);
    static engine::math::Vector2 Step(const engine::math::Vector2& current,
                                      const engine::math::Vector2& target,
                                      engine::math::Vector2& velocity, float omega,
                                      float deltaTime);
    static engine::math::Vector3 Step(const engine::math::Vector3& current,
                                      const engine::math::Vector3& target,
                                      engine::math::Vector3& velocity, float omega,
                                      float deltaTime);
    static engine::math::Vector4 Step(const engine::math::Vector4& current,
                                      const engine::math::Vector4& target,
                                      engine::math::Vector4& velocity, float omega,
                                      float deltaTime);
    // Rotations spring as four-component vectors along the shorter way; the result is
    // normalised.
    static engine::math::Quaternion Step(const engine::math::Quaternion& current,
                                         const engine::math::Quaternion& target,
                                         engine::math::Vector4& velocity, float omega,
                                         float deltaTime);
};

// The spring state of a two-component value.
struct DTweenVector2 {
    engine::math::Vector2 position{0.0f};
    engine::math::Vector2 velocity{0.0f};
    float omega = 0.0f;

    void Step(const engine::math::Vector2& target, float deltaTime);
};

// The spring state of a three-component value.
struct DTweenVector3 {
    engine::math::Vector3 position{0.0f};
    engine::math::Vector3 velocity{0.0f};
    float omega = 0.0f;

    void Step(const engine::math::Vector3& target, float deltaTime);
};

// The spring state of a rotation.
struct DTweenQuaternion {
    engine::math::Quaternion position{1.0f, 0.0f, 0.0f, 0.0f};
    engine::math::Vector4 velocity{0.0f};
    float omega = 0.0f;

    void Step(const engine::math::Quaternion& target, float deltaTime);
};

}  // namespace framework::camera
