#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine::ui {

// A TrueType font read with FreeType, its glyphs rasterised on demand at each pixel size into a
// glyph atlas that other fonts may share.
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

    // Null, with the reason in error, when the file is not a font FreeType reads. Without an
    // atlas to share, the font gets one of its own.
    static std::unique_ptr<Font> Load(const std::string& path, std::string& error,
                                      std::shared_ptr<GlyphAtlas> atlas = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph of a code point; a missing one (or a full atlas) gives the replacement glyph.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);

    const render::Texture2D& Atlas() const { return _atlas->Texture(); }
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

    // FreeType handles, released in the destructor.
    void* _library = nullptr;
    void* _face = nullptr;
    int _selectedSize = 0;
    std::shared_ptr<GlyphAtlas> _atlas;
    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::unordered_map<int, Metrics> _metrics;
};

}  // namespace engine::ui
