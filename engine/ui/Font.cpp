#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine::ui {

namespace {

FT_Library Library(void* handle) {
    return static_cast<FT_Library>(handle);
}
FT_Face Face(void* handle) {
    return static_cast<FT_Face>(handle);
}
uint64_t Key(char32_t codePoint, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | codePoint;
}

}  // namespace

Font::Font(ConstructionKey) {
    // The white block for flat quads.
    const std::vector<uint8_t> white(4 * 4 * 4, 255);
    _atlas.SetPixels(0, 0, 4, 4, white.data());
}

Font::~Font() {
    if (_face != nullptr) {
        FT_Done_Face(Face(_face));
    }
    if (_library != nullptr) {
        FT_Done_FreeType(Library(_library));
    }
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    auto font = std::make_unique<Font>(ConstructionKey{});
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType did not start";
        return nullptr;
    }
    font->_library = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        error = "cannot read the font " + path;
        return nullptr;
    }
    font->_face = face;
    return font;
}

math::Vector2 Font::WhiteUv() const {
    return {2.0f / AtlasSize, 2.0f / AtlasSize};
}

void Font::SelectSize(int pixelSize) {
    if (_selectedSize != pixelSize) {
        FT_Set_Pixel_Sizes(Face(_face), 0, static_cast<FT_UInt>(pixelSize));
        _selectedSize = pixelSize;
    }
}

const Font::Metrics& Font::MetricsAt(int pixelSize) {
    auto found = _metrics.find(pixelSize);
    if (found == _metrics.end()) {
        SelectSize(pixelSize);
        const FT_Size_Metrics& metrics = Face(_face)->size->metrics;
        found = _metrics
                    .emplace(pixelSize, Metrics{static_cast<float>(metrics.height) / 64.0f,
                                                static_cast<float>(metrics.ascender) / 64.0f})
                    .first;
    }
    return found->second;
}

float Font::LineHeight(int pixelSize) {
    return MetricsAt(pixelSize).lineHeight;
}

float Font::Ascender(int pixelSize) {
    return MetricsAt(pixelSize).ascender;
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize) {
    const uint64_t key = Key(codePoint, pixelSize);
    if (auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    Glyph glyph;
    if (!Rasterise(codePoint, pixelSize, glyph) && codePoint != U'?') {
        glyph = GetGlyph(U'?', pixelSize);
    }
    return _glyphs.emplace(key, glyph).first->second;
}

bool Font::Rasterise(char32_t codePoint, int pixelSize, Glyph& glyph) {
    SelectSize(pixelSize);
    FT_Face face = Face(_face);
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0 && codePoint != U' ') {
        return false;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    glyph.size = {static_cast<float>(width), static_cast<float>(height)};
    if (width == 0 || height == 0) {
        return true;
    }
    // One texel of space around each glyph keeps bilinear sampling from bleeding.
    if (_penX + width + 1 > AtlasSize) {
        _penX = 0;
        _penY += _rowHeight + 1;
        _rowHeight = 0;
    }
    if (_penY + height + 1 > AtlasSize) {
        return false;
    }
    _scratch.assign(static_cast<size_t>(width) * height * 4, 255);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            _scratch[(static_cast<size_t>(row) * width + column) * 4 + 3] =
                bitmap.buffer[row * bitmap.pitch + column];
        }
    }
    _atlas.SetPixels(_penX, _penY, width, height, _scratch.data());
    glyph.uvMin = {static_cast<float>(_penX) / AtlasSize, static_cast<float>(_penY) / AtlasSize};
    glyph.uvMax = {static_cast<float>(_penX + width) / AtlasSize,
                   static_cast<float>(_penY + height) / AtlasSize};
    _penX += width + 1;
    _rowHeight = std::max(_rowHeight, height);
    return true;
}

}  // namespace engine::ui
