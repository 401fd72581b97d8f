#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Font;

// How a string is set in a box.
struct TextSettings {
    int pixelSize = 14;
    // Box units per font pixel (the inverse of the canvas scale), so glyphs rasterise at the
    // size they are shown.
    float unitsPerPixel = 1.0f;
    Rect box;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Reads <size=N>...</size> (N in box units, like the font size) as markup, not as text.
    bool richText = false;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// Lines and glyph quads of a UTF-8 string: broken at newlines and, when wrapping, at the last
// space that keeps a line inside the box (a word longer than the box is broken where it
// overflows), then aligned in the box. With rich text, spans in <size=N>...</size> are set at
// their own size and each line is as tall as its largest glyphs. Storage is reused by the next
// Build.
class TextLayout {
public:
    struct PlacedGlyph {
        Rect rect;
        math::Vector2 uvMin{0.0f};
        math::Vector2 uvMax{0.0f};
    };
    // A line as a byte range of the source text, without the space or newline that ended it.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.0f;  // box units
        int pixelSize = 0;   // its largest glyphs' size
    };

    void Build(Font& font, std::string_view text, const TextSettings& settings);

    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    const std::vector<Line>& Lines() const { return _lines; }

private:
    struct CodePoint {
        char32_t value;
        size_t offset;
        float advance;
        int pixelSize;
    };

    // Reads the code points, leaving out the markup of rich text.
    void Decode(Font& font, std::string_view text, const TextSettings& settings);

    void BreakLines(float maxWidth, bool wrap, size_t textSize);

    std::vector<CodePoint> _codePoints;
    std::vector<int> _sizes;  // the open <size> spans of rich text
    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
};

}  // namespace engine::ui
