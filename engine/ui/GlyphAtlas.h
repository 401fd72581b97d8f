#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {

// One single-channel texture that the glyphs of every font are packed into (coverage, drawn as
// white with that alpha), so that fonts share its memory and their text batches together. A small white block at its
// corner lets flat-coloured quads share the texture with text as well.
class GlyphAtlas {
public:
    // Where a bitmap was placed, as texture coordinates of its corners.
    struct Placement {
        math::Vector2 uvMin{0.0f};
        math::Vector2 uvMax{0.0f};
    };

    GlyphAtlas();

    // Copies a coverage bitmap (one byte a texel, rows pitch bytes apart) into free space; none
    // when the atlas is full.
    std::optional<Placement> Add(int width, int height, const uint8_t* coverage, int pitch);

    const render::Texture2D& Texture() const { return _texture; }
    math::Vector2 WhiteUv() const;

private:
    static constexpr int Size = 1024;

    render::Texture2D _texture{"Font atlas", Size, Size, std::vector<uint8_t>(size_t{Size} * Size),
                               render::FilterMode::Bilinear, render::TextureFormat::Alpha8};
    // Shelf packing: rows of glyphs left to right.
    int _penX = 4;
    int _penY = 0;
    int _rowHeight = 4;
};

}  // namespace engine::ui
