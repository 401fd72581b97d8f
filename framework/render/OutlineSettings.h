/*
 * Holds the look of an outline layer as plain values, with the flag helpers and enum names that go
 * with them. The renderer reads the settings to choose passes, rectangles and kernels, and
 * OutlineResources copies colours, widths and intensities into shader properties. VisitFields
 * exposes the same values by name.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/serial/EnumNames.h"

namespace framework::render {

// How an outline is drawn, as bit flags.
enum class OutlineRenderFlags : int {
    None = 0,
    // Each flag has a bit of its own, so a new one must take the next power of two, 8.
    Blurred = 1,
    EnableDepthTesting = 2,
    EnableAlphaTesting = 4,
};
constexpr OutlineRenderFlags operator|(OutlineRenderFlags a, OutlineRenderFlags b) {
    return static_cast<OutlineRenderFlags>(static_cast<int>(a) | static_cast<int>(b));
}
// True when at least one bit is shared, so a combined second argument asks for any of its flags,
// not all of them. None gives false.
constexpr bool HasFlag(OutlineRenderFlags flags, OutlineRenderFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// Whether the outline's width is in screen pixels or follows the object's size on screen.
enum class OutlineRenderingSpace { ScreenSpace = 0, LocalSpace = 1 };

// The point a silhouette's offset pushes away from.
enum class OutlineOffsetOrigin { Pivot = 0, Center = 1 };

// How one outline layer looks: the outer outline, the inner (inverted) outline and the fill.
// Widths are in kernel samples from 1 to 32.
struct OutlineSettings {
    bool DrawOutline = true;
    engine::math::Color OutlineColor{1.0f, 0.0f, 0.0f, 1.0f};
    int OutlineWidth = 10;
    float OutlineIntensity = 2.0f;
    bool DrawInvertedOutline = true;
    engine::math::Color InnerColor{0.0f, 3.0f, 3.0f, 3.0f};
    int InnerWidth = 25;
    float InnerIntensity = 1.0f;
    bool DrawFillColor = true;
    engine::math::Color FillColor{1.0f, 1.0f, 1.0f, 1.0f};
    OutlineRenderingSpace RenderingSpace = OutlineRenderingSpace::ScreenSpace;
    // Goes to the shader and also into the rectangle size, so both follow the same scale.
    float RenderingSpaceThreshold = 0.0f;
    OutlineOffsetOrigin OffsetOrigin = OutlineOffsetOrigin::Pivot;
    // At 0 both masks hold the same silhouette. The sign is kept for the shader, while the
    // rectangles grow by the absolute value.
    float Offset = 0.0f;
    bool UseDotClamp = false;
    float DotThreshold = 0.1f;
    float DotSharpness = 1.0f;
    // Needs no unit length, as it is normalised before use: (3, 4) becomes (0.6, 0.8). It is
    // ignored while CircularAnimation is on.
    engine::math::Vector2 DotClampDirection{1.0f, 0.0f};
    bool CircularAnimation = false;
    // Radians per unit of camera time; a negative value turns the other way.
    float AnimationSpeed = 4.0f;
    // Used only with alpha testing, for materials that have no cutoff of their own.
    float OutlineAlphaCutoff = 0.0f;
    // 1 | 2 = 3, so alpha testing starts switched off.
    OutlineRenderFlags OutlineRenderMode =
        OutlineRenderFlags::Blurred | OutlineRenderFlags::EnableDepthTesting;

    bool IsAlphaTestingEnabled() const {
        return HasFlag(OutlineRenderMode, OutlineRenderFlags::EnableAlphaTesting);
    }

    // The visitor receives each name with a reference to the field, so it can read or write it.
    // The strings are the keys it sees, and a new field stays unknown to it until it is listed
    // here.
    template <class V>
    void VisitFields(V& v) {
        v("DrawOutline", DrawOutline);
        v("OutlineColor", OutlineColor);
        v("OutlineWidth", OutlineWidth);
        v("OutlineIntensity", OutlineIntensity);
        v("DrawInvertedOutline", DrawInvertedOutline);
        v("InnerColor", InnerColor);
        v("InnerWidth", InnerWidth);
        v("InnerIntensity", InnerIntensity);
        v("DrawFillColor", DrawFillColor);
        v("FillColor", FillColor);
        v("RenderingSpace", RenderingSpace);
        v("RenderingSpaceThreshold", RenderingSpaceThreshold);
        v("OffsetOrigin", OffsetOrigin);
        v("Offset", Offset);
        v("UseDotClamp", UseDotClamp);
        v("DotThreshold", DotThreshold);
        v("DotSharpness", DotSharpness);
        v("DotClampDirection", DotClampDirection);
        v("CircularAnimation", CircularAnimation);
        v("AnimationSpeed", AnimationSpeed);
        v("OutlineAlphaCutoff", OutlineAlphaCutoff);
        v("OutlineRenderMode", OutlineRenderMode);
    }
};

}  // namespace framework::render

namespace engine::serial {
template <>
struct EnumNames<framework::render::OutlineRenderingSpace> {
    // The array size is written by hand and has to grow with the enum. A size raised without a new
    // pair would leave an entry with value 0 and an empty name.
    static constexpr std::array<std::pair<framework::render::OutlineRenderingSpace, std::string_view>,
                                2>
        values{{{framework::render::OutlineRenderingSpace::ScreenSpace, "ScreenSpace"},
                {framework::render::OutlineRenderingSpace::LocalSpace, "LocalSpace"}}};
};
template <>
struct EnumNames<framework::render::OutlineOffsetOrigin> {
    // The text is tied to the enumerator and not to its number, so renaming an enumerator leaves
    // the string unchanged.
    static constexpr std::array<std::pair<framework::render::OutlineOffsetOrigin, std::string_view>,
                                2>
        values{{{framework::render::OutlineOffsetOrigin::Pivot, "Pivot"},
                {framework::render::OutlineOffsetOrigin::Center, "Center"}}};
};
}  // namespace engine::serial
