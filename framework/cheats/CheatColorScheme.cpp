/*
 * Turns HTML colour texts into vectors with components 0-1 and builds custom schemes from them.
 * ParseHtmlColor brings a name or a run of hex digits to one packed 32-bit number, red in the top
 * byte and alpha in the lowest, and FromRgba unpacks it. The two-text constructor goes through
 * ParseOrFallback, so its scheme holds two colours even when neither text parses.
 */
#include "framework/cheats/CheatColorScheme.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace framework::cheats {

namespace {

using engine::math::Vector4;

// The names HTML colour texts may use, as the engine's colour parser knows them.
constexpr std::array<std::pair<std::string_view, uint32_t>, 22> Names{{
    {"red", 0xff0000ff},      {"cyan", 0x00ffffff},      {"blue", 0x0000ffff},
    {"darkblue", 0x0000a0ff}, {"lightblue", 0xadd8e6ff}, {"purple", 0x800080ff},
    {"yellow", 0xffff00ff},   {"lime", 0x00ff00ff},      {"fuchsia", 0xff00ffff},
    {"white", 0xffffffff},    {"silver", 0xc0c0c0ff},    {"grey", 0x808080ff},
    {"black", 0x000000ff},    {"orange", 0xffa500ff},    {"brown", 0xa52a2aff},
    {"maroon", 0x800000ff},   {"green", 0x008000ff},     {"olive", 0x808000ff},
    {"navy", 0x000080ff},     {"teal", 0x008080ff},      {"aqua", 0x00ffffff},
    {"magenta", 0xff00ffff},
}};

// Takes the bytes from the top down: 0xffa500ff gives (255, 165, 0, 255) / 255, about (1, 0.647,
// 0, 1).
Vector4 FromRgba(uint32_t rgba) {
    return Vector4(static_cast<float>((rgba >> 24) & 0xff), static_cast<float>((rgba >> 16) & 0xff),
                   static_cast<float>((rgba >> 8) & 0xff), static_cast<float>(rgba & 0xff)) /
           255.0f;
}

// The digit's value, or -1 for a character that is no hex digit; 'b' and 'B' both give 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned char.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "RGBA(1.000, 0.000, 1.000, 1.000)", as colours print themselves.
std::string Describe(const Vector4& color) {
    char text[64];
    std::snprintf(text, sizeof(text), "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(color.x),
                  static_cast<double>(color.y), static_cast<double>(color.z),
                  static_cast<double>(color.w));
    return text;
}

Vector4 ParseOrFallback(std::string_view text, const Vector4& fallback) {
    if (std::optional<Vector4> color = ParseHtmlColor(text)) {
        return *color;
    }
    engine::core::Log::Warning("Couldn't parse cheat color " + Describe(fallback));
    return fallback;
}

}  // namespace

std::optional<Vector4> ParseHtmlColor(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // Without '#' the text can only be a name: bare digits such as "ff8800" match none and give
    // nothing.
    if (text.front() != '#') {
        for (const auto& [name, rgba] : Names) {
            // The sizes must be equal before std::equal runs, as it reads name.size() characters
            // of the text. Only the text is lowered, so the entries of Names have to stay lower
            // case.
            if (name.size() == text.size() &&
                std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
                    return a == std::tolower(static_cast<unsigned char>(b));
                })) {
                return FromRgba(rgba);
            }
        }
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        // Beyond eight digits the first ones are shifted out, but the switch on the length then
        // rejects the text.
        value = (value << 4) | static_cast<uint32_t>(digit);
    }
    switch (digits.size()) {
        case 3:    // #RGB: each digit doubled, opaque
        case 4: {  // #RGBA
            const bool alpha = digits.size() == 4;
            uint32_t rgba = 0;
            for (size_t i = 0; i < 4; ++i) {
                // The loop above has checked the digits, so HexDigit cannot answer -1 here. "#f80"
                // gives f, 8, 0 and the filler f, doubled to 0xff8800ff.
                const uint32_t digit =
                    i < digits.size() ? static_cast<uint32_t>(HexDigit(digits[i])) : 0xf;
                rgba = (rgba << 8) | (digit << 4) | digit;
            }
            return FromRgba(alpha ? rgba : rgba | 0xff);
        }
        case 6:
            // Six digits carry no alpha, so they move up one byte and alpha is set full: 0xff8800
            // becomes 0xff8800ff.
            return FromRgba((value << 8) | 0xff);
        case 8:
            return FromRgba(value);
        default:
            return std::nullopt;
    }
}

CheatColorScheme::CheatColorScheme(std::string_view primaryHTML, std::string_view secondaryHTML)
    : Scheme(CheatColorSchemes::Custom),
      Settings(CheatColorSchemeSettings(ParseOrFallback(primaryHTML, PrimaryFallback),
                                        ParseOrFallback(secondaryHTML, SecondaryFallback))) {}

}  // namespace framework::cheats
