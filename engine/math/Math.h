#pragma once

// Vector and rotation types of the engine. The world is Y up, +Z forward and +X right (the
// left-handed frame the authored data assumes); rotations are unit quaternions and Euler angles
// are degrees applied Z first, then X, then Y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::math {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

// Rotation from Euler angles in degrees (Z, then X, then Y).
Quaternion EulerDegrees(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360), that EulerDegrees turns back into the rotation.
Vector3 ToEulerDegrees(const Quaternion& rotation);

// Rotation that turns +Z towards forward with the given up direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

// Linear interpolation with t clamped to [0, 1].
float Lerp(float a, float b, float t);
float Clamp01(float value);
// Moves current towards target by at most maxDelta.
float MoveTowards(float current, float target, float maxDelta);
// Rises from 0 to length as t goes from 0 to length, falls back to 0 by 2 length, and repeats
// (negative t mirrors positive). A length of 0 or less gives 0.
float PingPong(float t, float length);

}  // namespace engine::math
