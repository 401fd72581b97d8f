#pragma once

namespace engine::math {

// A linear RGBA colour with components in 0-1; authored data writes it as [r, g, b, a].
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

}  // namespace engine::math
