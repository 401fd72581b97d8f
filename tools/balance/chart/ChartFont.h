#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace tools::balance::chart {

// The engine's UI font (DejaVu Sans) set on one line: widths for laying a chart out, and the
// glyphs a raster canvas copies.
class ChartFont {
public:
    // A glyph's coverage rectangle in the font's atlas and where it goes, in pixels from the
    // start of the baseline (y down).
    struct Glyph {
        int atlasX = 0;
        int atlasY = 0;
        int width = 0;
        int height = 0;
        float x = 0.0f;
        float y = 0.0f;
    };

    // Null, with the reason in error, when the font cannot be read.
    static std::unique_ptr<ChartFont> Load(std::string& error);

    float Width(std::string_view text, int pixelSize);
    std::vector<Glyph> Glyphs(std::string_view text, int pixelSize);
    const engine::render::Texture2D& Atlas() const { return _font->Atlas(); }

private:
    explicit ChartFont(std::unique_ptr<engine::ui::Font> font) : _font(std::move(font)) {}
    void Set(std::string_view text, int pixelSize);

    std::unique_ptr<engine::ui::Font> _font;
    engine::ui::TextLayout _layout;
};

}  // namespace tools::balance::chart
