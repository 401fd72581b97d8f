#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace app {

// Colours for painting fragments of the boot log (0-1 RGBA).
struct Styles {
    static constexpr engine::math::Vector4 TagColor{0.0f, 147.0f / 255.0f, 32.0f / 255.0f, 1.0f};
    static constexpr engine::math::Vector4 TimeColor{207.0f / 255.0f, 87.0f / 255.0f, 9.0f / 255.0f,
                                                     1.0f};
    static constexpr engine::math::Vector4 TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::math::Vector4 BindColor{0.0f, 0.0f, 0.0f, 1.0f};
};

// Log painting. Our log sinks are plain text, so painting leaves the text as it is.
struct Helper {
    static std::string Paint(std::string_view text, const engine::math::Vector4&) {
        return std::string(text);
    }
};

}  // namespace app
