/*
 * Draws an image as a single quad, textured when it has a sprite and plain otherwise, cut from the
 * right by the fill amount when Filled.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBatcher.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Populate(UiBatcher& batcher, const RectTransform& rect) {
    Rect area = rect.GetRect();
    float uRight = 1.0f;
    if (_type == ImageType::Filled) {
        const float fill = std::clamp(_fillAmount, 0.0f, 1.0f);
        area.size.x *= fill;
        // The texture edge shrinks with the width, so the sprite is cropped, not squeezed: fill
        // 0.25 on a 200 wide rect draws 50 units with u up to 0.25.
        uRight = fill;
    }
    if (_sprite) {
        batcher.AddQuad(*_sprite, area, {0.0f, 0.0f}, {uRight, 1.0f}, ShadedColor());
    } else {
        batcher.AddSolidQuad(area, ShadedColor());
    }
}

}  // namespace engine::ui
