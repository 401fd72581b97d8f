/*
 * Holds compile-time RGBA constants with components 0-1, all fully opaque, that need no instance
 * to be read.
 */
#pragma once

#include "engine/math/Math.h"

namespace framework::cheats {

// The fixed palette of the colour schemes.
struct CheatColors {
    static constexpr engine::math::Vector4 white{1.0f, 1.0f, 1.0f, 1.0f};
    // A dark grey rather than pure black: 0.196 is about 50 of 255.
    static constexpr engine::math::Vector4 black{0.196f, 0.196f, 0.196f, 1.0f};
    static constexpr engine::math::Vector4 red{1.0f, 0.2f, 0.3f, 1.0f};
    static constexpr engine::math::Vector4 blue{0.2f, 0.8f, 0.95f, 1.0f};
    static constexpr engine::math::Vector4 green{0.2f, 0.95f, 0.52f, 1.0f};
    static constexpr engine::math::Vector4 orange{1.0f, 0.5f, 0.125f, 1.0f};
};

}  // namespace framework::cheats
