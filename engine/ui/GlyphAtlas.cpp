#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace engine::ui {

GlyphAtlas::GlyphAtlas() {
    // The white block for flat quads.
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    _texture.SetPixels(0, 0, 4, 4, white.data());
}

math::Vector2 GlyphAtlas::WhiteUv() const {
    return {2.0f / Size, 2.0f / Size};
}

std::optional<GlyphAtlas::Placement> GlyphAtlas::Add(int width, int height, const uint8_t* coverage,
                                                     int pitch) {
    // One texel of space around each bitmap keeps bilinear sampling from bleeding.
    if (_penX + width + 1 > Size) {
        _penX = 0;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    if (_penY + height + 1 > Size) {
        return std::nullopt;
    }
    _scratch.assign(static_cast<size_t>(width) * height * 4, 255);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            _scratch[(static_cast<size_t>(row) * width + column) * 4 + 3] =
                coverage[row * pitch + column];
        }
    }
    _texture.SetPixels(_penX, _penY, width, height, _scratch.data());
    const Placement placement{
        {static_cast<float>(_penX) / Size, static_cast<float>(_penY) / Size},
        {static_cast<float>(_penX + width) / Size, static_cast<float>(_penY + height) / Size}};
    _penX += width + 1;
    _rowHeight = std::max(_rowHeight, height);
    return placement;
}

}  // namespace engine::ui
