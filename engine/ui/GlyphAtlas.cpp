/*
 * Packs glyph bitmaps into the texture in rows, moving a pen right and then down; space once used
 * is not given back.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>

namespace engine::ui {

GlyphAtlas::GlyphAtlas() {
    // The white block for flat quads.
    const std::vector<uint8_t> white(4 * 4, 255);
    _texture.SetPixels(0, 0, 4, 4, white.data());
}

math::Vector2 GlyphAtlas::WhiteUv() const {
    // The middle of the 4x4 white block, so bilinear sampling there reads only white texels.
    return {2.0f / Size, 2.0f / Size};
}

std::optional<GlyphAtlas::Placement> GlyphAtlas::Add(int width, int height, const uint8_t* coverage,
                                                     int pitch) {
    // One texel of space around each bitmap keeps bilinear sampling from bleeding.
    if (_penX + width + 1 > Size) {
        // The next row starts below the tallest bitmap of this one: a row at 0 whose tallest is 20
        // puts it at 21.
        _penX = 0;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    if (_penY + height + 1 > Size) {
        return std::nullopt;
    }
    for (int row = 0; row < height; ++row) {
        _texture.SetPixels(_penX, _penY + row, width, 1, coverage + static_cast<ptrdiff_t>(row) * pitch);
    }
    const Placement placement{
        {static_cast<float>(_penX) / Size, static_cast<float>(_penY) / Size},
        {static_cast<float>(_penX + width) / Size, static_cast<float>(_penY + height) / Size}};
    _penX += width + 1;
    _rowHeight = std::max(_rowHeight, height);
    return placement;
}

}  // namespace engine::ui
