#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/math/Math.h"
#include "engine/serial/EnumNames.h"

namespace engine::ui {

// Where content sits in its rectangle: text in its box, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the free space: x 0 left to 1 right, y 0 bottom to 1 top.
inline math::Vector2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine::ui

namespace engine::serial {

template <>
struct EnumNames<ui::TextAnchor> {
    static constexpr std::array<std::pair<ui::TextAnchor, std::string_view>, 9> values{{
        {ui::TextAnchor::UpperLeft, "UpperLeft"},
        {ui::TextAnchor::UpperCenter, "UpperCenter"},
        {ui::TextAnchor::UpperRight, "UpperRight"},
        {ui::TextAnchor::MiddleLeft, "MiddleLeft"},
        {ui::TextAnchor::MiddleCenter, "MiddleCenter"},
        {ui::TextAnchor::MiddleRight, "MiddleRight"},
        {ui::TextAnchor::LowerLeft, "LowerLeft"},
        {ui::TextAnchor::LowerCenter, "LowerCenter"},
        {ui::TextAnchor::LowerRight, "LowerRight"},
    }};
};

}  // namespace engine::serial
