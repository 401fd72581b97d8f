#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a value just below 0 can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion EulerDegrees(const Vector3& degrees) {
    const Quaternion x = glm::angleAxis(degrees.x * Deg2Rad, Vector3(1, 0, 0));
    const Quaternion y = glm::angleAxis(degrees.y * Deg2Rad, Vector3(0, 1, 0));
    const Quaternion z = glm::angleAxis(degrees.z * Deg2Rad, Vector3(0, 0, 1));
    return y * x * z;
}

Vector3 ToEulerDegrees(const Quaternion& rotation) {
    // For R = Ry * Rx * Rz: R[1][2] = -sin x, R[1][0] = cos x sin z, R[1][1] = cos x cos z,
    // R[0][2] = sin y cos x, R[2][2] = cos y cos x (row, column). glm stores columns first.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&](int row, int column) { return m[column][row]; };
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) {
        return Quaternion(1, 0, 0, 0);
    }
    const Vector3 f = forward / length;
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Forward is parallel to up: any right vector perpendicular to forward will do.
        r = glm::cross(std::abs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

float PingPong(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    const float period = 2.0f * length;
    const float phase = std::fmod(std::abs(t), period);
    return length - std::abs(phase - length);
}

}  // namespace engine::math
