#pragma once

#include "engine/math/Color.h"
#include "engine/serial/EnumNames.h"

namespace framework::render {

// How a foam rim is drawn, as bit flags.
enum class FoamOutlineRenderFlags : int {
    None = 0,
    Blurred = 1,
    EnableDepthTesting = 2,
    EnableAlphaTesting = 4,
};
constexpr FoamOutlineRenderFlags operator|(FoamOutlineRenderFlags a, FoamOutlineRenderFlags b) {
    return static_cast<FoamOutlineRenderFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(FoamOutlineRenderFlags flags, FoamOutlineRenderFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// Whether the rim's width is in screen pixels or follows the object's size on screen.
enum class FoamOutlineRenderingSpace { ScreenSpace = 0, LocalSpace = 1 };

// The point a silhouette's offset pushes away from.
enum class FoamOffsetOrigin { Pivot = 0, Center = 1 };

// How one foam layer looks: an animated rim of FoamColor, FoamDistance kernel samples (1 to
// 32) wide, with foam lines LineWidth apart moving out at FoamSpeed.
struct FoamOutlineSettings {
    engine::math::Color FoamColor{1.0f, 0.0f, 0.0f, 1.0f};
    int FoamDistance = 10;
    float FoamThickness = 2.0f;
    float LineWidth = 15.0f;
    float FoamSpeed = 150.0f;
    FoamOffsetOrigin OffsetOrigin = FoamOffsetOrigin::Pivot;
    float Offset = 0.0f;
    FoamOutlineRenderingSpace RenderingSpace = FoamOutlineRenderingSpace::ScreenSpace;
    float RenderingSpaceThreshold = 0.0f;
    // Foam over the object itself too: its unscaled mask stays empty.
    bool FillCenter = false;
    float OutlineAlphaCutoff = 0.0f;
    FoamOutlineRenderFlags FoamOutlineRenderMode =
        FoamOutlineRenderFlags::Blurred | FoamOutlineRenderFlags::EnableDepthTesting;

    bool IsAlphaTestingEnabled() const {
        return HasFlag(FoamOutlineRenderMode, FoamOutlineRenderFlags::EnableAlphaTesting);
    }

    template <class V>
    void VisitFields(V& v) {
        v("FoamColor", FoamColor);
        v("FoamDistance", FoamDistance);
        v("FoamThickness", FoamThickness);
        v("LineWidth", LineWidth);
        v("FoamSpeed", FoamSpeed);
        v("OffsetOrigin", OffsetOrigin);
        v("Offset", Offset);
        v("RenderingSpace", RenderingSpace);
        v("RenderingSpaceThreshold", RenderingSpaceThreshold);
        v("FillCenter", FillCenter);
        v("OutlineAlphaCutoff", OutlineAlphaCutoff);
        v("FoamOutlineRenderMode", FoamOutlineRenderMode);
    }
};

}  // namespace framework::render

namespace engine::serial {
template <>
struct EnumNames<framework::render::FoamOutlineRenderingSpace> {
    static constexpr std::array<
        std::pair<framework::render::FoamOutlineRenderingSpace, std::string_view>, 2>
        values{{{framework::render::FoamOutlineRenderingSpace::ScreenSpace, "ScreenSpace"},
                {framework::render::FoamOutlineRenderingSpace::LocalSpace, "LocalSpace"}}};
};
template <>
struct EnumNames<framework::render::FoamOffsetOrigin> {
    static constexpr std::array<std::pair<framework::render::FoamOffsetOrigin, std::string_view>, 2>
        values{{{framework::render::FoamOffsetOrigin::Pivot, "Pivot"},
                {framework::render::FoamOffsetOrigin::Center, "Center"}}};
};
}  // namespace engine::serial
