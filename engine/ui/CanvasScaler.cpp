/*
 * Turns a screen size into the pixels one canvas unit covers.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float CanvasScaler::ScaleFor(math::Vector2 screenSize) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize || _referenceResolution.x <= 0.0f ||
        _referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return std::max(_scaleFactor, 1e-3f);
    }
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    const float byWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / _referenceResolution.y);
    // For 1600x600 against 800x600 at match 0.5, byWidth is 1 and byHeight 0, giving 2^0.5, about
    // 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace engine::ui
