#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine::math {

// An RGBA colour of one byte per component (0-255); authored data writes it as [r, g, b, a]
// integers, alpha optional (255).
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}

    // Each component divided by 255, as shaders read it.
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;
};

}  // namespace engine::math
