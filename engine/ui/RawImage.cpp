/*
 * Draws one quad over the rect in the shaded colour, textured when a render texture is set.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBatcher.h"

namespace engine::ui {

void RawImage::Populate(UiBatcher& batcher, const RectTransform& rect) {
    if (_texture) {
        batcher.AddQuad(*_texture, rect.GetRect(), ShadedColor());
    } else {
        batcher.AddSolidQuad(rect.GetRect(), ShadedColor());
    }
}

}  // namespace engine::ui
