/*
 * Opens a font face through FreeType and serves glyphs and line metrics, each worked out once per
 * pixel size and then cached for the life of the font. The face has one current size at a time, so
 * code that reads sized data from it goes through SelectSize first. Rasterised bitmaps are copied
 * into the atlas; only their measurements and texture coordinates stay here.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine::ui {

namespace {

FT_Library Library(void* handle) {
    return static_cast<FT_Library>(handle);
}
FT_Face Face(void* handle) {
    return static_cast<FT_Face>(handle);
}
// The size fills the upper 32 bits and the code point the lower, so 'A' (0x41) at size 16 becomes
// 0x1000000041.
uint64_t Key(char32_t codePoint, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | codePoint;
}

}  // namespace

Font::Font(ConstructionKey) {}

Font::~Font() {
    if (_face != nullptr) {
        // The face goes before the library, since FT_Done_FreeType also destroys the faces still
        // open in it.
        FT_Done_Face(Face(_face));
    }
    if (_library != nullptr) {
        FT_Done_FreeType(Library(_library));
    }
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error,
                                 std::shared_ptr<GlyphAtlas> atlas) {
    auto font = std::make_unique<Font>(ConstructionKey{});
    font->_atlas = atlas != nullptr ? std::move(atlas) : std::make_shared<GlyphAtlas>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType did not start";
        return nullptr;
    }
    // Handed to the font before the next step can fail, so its destructor frees the library on the
    // early return.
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
    return _atlas->WhiteUv();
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
        // FreeType gives these in 1/64 pixel: a height of 1216 is 19 pixels.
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
    // A character that cannot be drawn is cached as a copy of '?', so it is not tried again. The
    // test for '?' itself ends the recursion when that glyph fails too.
    if (!Rasterise(codePoint, pixelSize, glyph) && codePoint != U'?') {
        glyph = GetGlyph(U'?', pixelSize);
    }
    return _glyphs.emplace(key, glyph).first->second;
}

bool Font::Rasterise(char32_t codePoint, int pixelSize, Glyph& glyph) {
    SelectSize(pixelSize);
    FT_Face face = Face(_face);
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    // Index 0 means the font has no such character; space is let through so that it does not turn
    // into '?'.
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
    // A blank such as space succeeds with its advance and takes no atlas room.
    if (width == 0 || height == 0) {
        return true;
    }
    const std::optional<GlyphAtlas::Placement> placement =
        _atlas->Add(width, height, bitmap.buffer, bitmap.pitch);
    if (!placement) {
        return false;
    }
    glyph.uvMin = placement->uvMin;
    glyph.uvMax = placement->uvMax;
    return true;
}

}  // namespace engine::ui
