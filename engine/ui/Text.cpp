/*
 * Draws a string by laying it out in canvas units and handing each placed glyph to the batcher as
 * a quad; the font, settings and text of the last layout are kept as the key that decides whether
 * to build it again.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBatcher.h"

namespace engine::ui {

void Text::Populate(UiBatcher& batcher, const RectTransform& rect) {
    Font* font = batcher.Fonts().Find(_font);
    if (font == nullptr || _text.empty()) {
        return;
    }
    const float pixelsPerUnit = batcher.PixelsPerUnit();
    TextSettings settings;
    // Font size 14 at 1.5 pixels per unit is laid out at 21 pixels; unitsPerPixel then scales the
    // result back.
    settings.pixelSize =
        static_cast<int>(std::lround(static_cast<float>(_fontSize) * pixelsPerUnit));
    settings.unitsPerPixel = 1.0f / pixelsPerUnit;
    settings.box = rect.GetRect();
    settings.alignment = _alignment;
    settings.wrap = _wrap;
    settings.lineSpacing = _lineSpacing;
    settings.richText = _richText;
    if (font != _laidOutFont || settings != _laidOutSettings || _text != _laidOutText) {
        _layout.Build(*font, _text, settings);
        _laidOutFont = font;
        _laidOutSettings = settings;
        _laidOutText = _text;
    }
    const math::Vector4 color = ShadedColor();
    for (const TextLayout::PlacedGlyph& glyph : _layout.Glyphs()) {
        batcher.AddQuad(font->Atlas(), glyph.rect, glyph.uvMin, glyph.uvMax, color);
    }
}

}  // namespace engine::ui
