#pragma once

#include "engine/math/Math.h"

namespace engine::math {

// A linear RGBA colour with components nominally in 0-1 (lights may go above); authored data
// writes it as [r, g, b, a]. Scene data and the renderer share this one type.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}
    // A grey of that value, opaque.
    constexpr explicit Color(float value) : Color(value, value, value, 1.0f) {}
    constexpr explicit Color(const Vector4& v) : Color(v.x, v.y, v.z, v.w) {}

    // As shaders read it.
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    constexpr operator Vector4() const { return ToVector4(); }

    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator/(float k) const { return {r / k, g / k, b / k, a / k}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    friend constexpr Color operator*(float k, const Color& c) { return c * k; }

    bool operator==(const Color&) const = default;
};

}  // namespace engine::math
