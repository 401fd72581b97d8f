/*
 * Closes the gap to a target by the factor exp(-omega * deltaTime), so two half steps land where
 * one full step does. No velocity is kept between calls.
 */
#include "framework/camera/ETween.h"

#include <cmath>

namespace framework::camera {

using engine::math::Vector2;
using engine::math::Vector3;

namespace {

// The signed difference from one angle to another in (-180, 180].
float DeltaAngle(float current, float target) {
    // The remainder lies within one turn either way, so one correction is enough: 350 to 10 gives
    // -340, then 20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta <= -180.0f) {
        delta += 360.0f;
    }
    return delta;
}

}  // namespace

float ETween::Step(float current, float target, float omega, float deltaTime) {
    return target + (current - target) * std::exp(-omega * deltaTime);
}

Vector2 ETween::Step(const Vector2& current, const Vector2& target, float omega, float deltaTime) {
    return target + (current - target) * std::exp(-omega * deltaTime);
}

Vector3 ETween::Step(const Vector3& current, const Vector3& target, float omega, float deltaTime) {
    return target + (current - target) * std::exp(-omega * deltaTime);
}

float ETween::StepAngle(float current, float target, float omega, float deltaTime) {
    // The result is not wrapped: halfway from 10 to 350 comes out as 360.
    return target - std::exp(-omega * deltaTime) * DeltaAngle(current, target);
}

}  // namespace framework::camera
