/*
 * Moves numbers, vectors and rotations towards a target with one shared spring formula. The static
 * overloads keep no state: they return the new value and write the new velocity through the
 * reference. The member versions run their own fields through these, so omega must be set first;
 * at its default of 0 the target has no pull.
 */
#include "framework/camera/DTween.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace framework::camera {

using engine::math::Quaternion;
using engine::math::Vector2;
using engine::math::Vector3;
using engine::math::Vector4;

namespace {

// The implicit step of the spring, the same for every value type. A step of no time (the game
// paused or at time scale 0, where omega is infinite) leaves the value where it is.
template <class T>
T SpringStep(const T& current, const T& target, T& velocity, float omega, float deltaTime) {
    // The velocity is left alone too, so the motion resumes at its old speed.
    if (deltaTime <= 0.0f) {
        return current;
    }
    // From 0 to 1 at rest, with omega 2 and a step of 0.5: damping is 2, velocity becomes 2 / 4 =
    // 0.5 and the value 0.25. The division keeps long frames from overshooting into growing
    // swings.
    const float damping = 1.0f + omega * deltaTime;
    velocity = (velocity - (current - target) * (omega * omega * deltaTime)) / (damping * damping);
    return current + velocity * deltaTime;
}

}  // namespace

void DTween::Step(float target, float deltaTime) {
    position = Step(position, target, velocity, omega, deltaTime);
}

float DTween::Step(float current, float target, float& velocity, float omega, float deltaTime) {
    return SpringStep(current, target, velocity, omega, deltaTime);
}

Vector2 DTween::Step(const Vector2& current, const Vector2& target, Vector2& velocity, float omega,
                     float deltaTime) {
    return SpringStep(current, target, velocity, omega, deltaTime);
}

Vector3 DTween::Step(const Vector3& current, const Vector3& target, Vector3& velocity, float omega,
                     float deltaTime) {
    return SpringStep(current, target, velocity, omega, deltaTime);
}

Vector4 DTween::Step(const Vector4& current, const Vector4& target, Vector4& velocity, float omega,
                     float deltaTime) {
    return SpringStep(current, target, velocity, omega, deltaTime);
}

Quaternion DTween::Step(const Quaternion& current, const Quaternion& target, Vector4& velocity,
                        float omega, float deltaTime) {
    const Vector4 from(current.x, current.y, current.z, current.w);
    Vector4 to(target.x, target.y, target.z, target.w);
    // A quaternion and its negative are the same rotation, so flipping the target only picks the
    // nearer of the two.
    if (glm::dot(from, to) < 0.0f) {
        to = -to;
    }
    // The spring moves in a straight line through four-space, which leaves unit length.
    const Vector4 result = glm::normalize(SpringStep(from, to, velocity, omega, deltaTime));
    return Quaternion(result.w, result.x, result.y, result.z);
}

void DTweenVector2::Step(const Vector2& target, float deltaTime) {
    position = DTween::Step(position, target, velocity, omega, deltaTime);
}

void DTweenVector3::Step(const Vector3& target, float deltaTime) {
    position = DTween::Step(position, target, velocity, omega, deltaTime);
}

void DTweenQuaternion::Step(const Quaternion& target, float deltaTime) {
    position = DTween::Step(position, target, velocity, omega, deltaTime);
}

}  // namespace framework::camera
