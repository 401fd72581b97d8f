#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {

// A TrueType font read with FreeType, its glyphs rasterised on demand at each pixel size into
// one shared atlas texture (white, with coverage in alpha). A small white block at the atlas's
// corner lets flat-coloured quads share the texture with text, so they batch together.
class Font {
public:
    // Pixel metrics of one glyph at one size.
    struct Glyph {
        math::Vector2 bearing{0.0f};  // from the pen to the bitmap's upper-left corner, y up
        math::Vector2 size{0.0f};     // bitmap size
        float advance = 0.0f;
        math::Vector2 uvMin{0.0f};
        math::Vector2 uvMax{0.0f};
    };

    // Null, with the reason in error, when the file is not a font FreeType reads.
    static std::unique_ptr<Font> Load(const std::string& path, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph of a code point; a missing one (or a full atlas) gives the replacement glyph.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);

    const render::Texture2D& Atlas() const { return _atlas; }
    math::Vector2 WhiteUv() const;

    // Only Load makes fonts.
    class ConstructionKey {
        friend class Font;
        ConstructionKey() = default;
    };
    explicit Font(ConstructionKey);

private:
    struct Metrics {
        float lineHeight = 0.0f;
        float ascender = 0.0f;
    };

    void SelectSize(int pixelSize);
    const Metrics& MetricsAt(int pixelSize);
    bool Rasterise(char32_t codePoint, int pixelSize, Glyph& glyph);

    static constexpr int AtlasSize = 1024;

    // FreeType handles, released in the destructor.
    void* _library = nullptr;
    void* _face = nullptr;
    int _selectedSize = 0;
    render::Texture2D _atlas{"Font atlas", AtlasSize, AtlasSize,
                             std::vector<uint8_t>(size_t{AtlasSize} * AtlasSize * 4)};
    // Shelf packing: rows of glyphs left to right.
    int _penX = 4;
    int _penY = 0;
    int _rowHeight = 4;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::unordered_map<int, Metrics> _metrics;
    std::vector<uint8_t> _scratch;
};

}  // namespace engine::ui
