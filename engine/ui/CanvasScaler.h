#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/serial/EnumNames.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets how many screen pixels a canvas unit is. With ScaleWithScreenSize the canvas is laid
// out for a reference resolution and scaled to the screen: the match factor blends between
// following the width (0) and the height (1), in log space so that doubling one and halving
// the other cancel out.
class CanvasScaler : public core::Behaviour {
public:
    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }
    math::Vector2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(math::Vector2 resolution) { _referenceResolution = resolution; }
    float GetMatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    float GetScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFor(math::Vector2 screenSize) const;

    template <class V>
    void VisitFields(V& v) {
        v("scaleMode", _scaleMode);
        v("referenceResolution", _referenceResolution);
        v("matchWidthOrHeight", _matchWidthOrHeight);
        v("scaleFactor", _scaleFactor);
    }

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    math::Vector2 _referenceResolution{800.0f, 600.0f};
    float _matchWidthOrHeight = 0.0f;
    float _scaleFactor = 1.0f;
};

}  // namespace engine::ui

namespace engine::serial {

template <>
struct EnumNames<ui::ScaleMode> {
    static constexpr std::array<std::pair<ui::ScaleMode, std::string_view>, 2> values{{
        {ui::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {ui::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
    }};
};

}  // namespace engine::serial
