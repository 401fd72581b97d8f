#pragma once

#include <optional>
#include <string_view>

#include "framework/cheats/CheatColorSchemeSettings.h"
#include "framework/cheats/CheatColorSchemes.h"

namespace framework::cheats {

// The colours a class's button and page, or a method's entry, are drawn with: one of the fixed
// schemes, or a custom pair given in HTML notation ("#ff8800", "#f80", "#ff8800cc" or a colour
// name such as "orange").
struct CheatColorScheme {
    static constexpr engine::math::Vector4 PrimaryFallback{1.0f, 0.0f, 1.0f, 1.0f};  // magenta
    static constexpr engine::math::Vector4 SecondaryFallback{1.0f, 1.0f, 1.0f, 1.0f};

    explicit CheatColorScheme(CheatColorSchemes scheme) : Scheme(scheme) {}
    // A custom scheme; a text that does not parse gives its fallback colour, with a warning.
    CheatColorScheme(std::string_view primaryHTML, std::string_view secondaryHTML);

    CheatColorSchemes Scheme = CheatColorSchemes::None;
    // Only for Custom.
    std::optional<CheatColorSchemeSettings> Settings;
};

// The colour an HTML colour text names, or nothing.
std::optional<engine::math::Vector4> ParseHtmlColor(std::string_view text);

}  // namespace framework::cheats
