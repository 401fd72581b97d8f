/*
 * Lays out one line of text with the engine's font and turns it into widths and pixel rectangles.
 * Width and Glyphs both go through Set, which rebuilds the one shared layout, so neither relies on
 * an earlier call, but calls on one object must not overlap.
 */
#include "tools/balance/chart/ChartFont.h"

#include <cmath>

#include "engine/ui/UiSystem.h"

namespace tools::balance::chart {

std::unique_ptr<ChartFont> ChartFont::Load(std::string& error) {
    auto font = engine::ui::Font::Load(std::string(engine::ui::UiSystem::DefaultFontFolder) + "/" +
                                           std::string(engine::ui::FontLibrary::DefaultFontName) +
                                           ".ttf",
                                       error);
    if (font == nullptr) {
        return nullptr;
    }
    // The constructor is private, which make_unique could not reach.
    return std::unique_ptr<ChartFont>(new ChartFont(std::move(font)));
}

void ChartFont::Set(std::string_view text, int pixelSize) {
    engine::ui::TextSettings settings;
    settings.pixelSize = pixelSize;
    // Exactly one line high, because Glyphs derives the baseline from that height.
    settings.box = {{0.0f, 0.0f}, {1e6f, _font->LineHeight(pixelSize)}};
    settings.wrap = false;
    _layout.Build(*_font, text, settings);
}

float ChartFont::Width(std::string_view text, int pixelSize) {
    Set(text, pixelSize);
    return _layout.Lines().empty() ? 0.0f : _layout.Lines().front().width;
}

std::vector<ChartFont::Glyph> ChartFont::Glyphs(std::string_view text, int pixelSize) {
    Set(text, pixelSize);
    // The layout is y up inside a one-line box whose baseline sits an ascender below its top.
    const float baseline = _font->LineHeight(pixelSize) - _font->Ascender(pixelSize);
    // The width scales both axes, which relies on a square atlas.
    const float atlasSize = static_cast<float>(_font->Atlas().Width());
    std::vector<Glyph> glyphs;
    for (const auto& placed : _layout.Glyphs()) {
        Glyph glyph;
        glyph.atlasX = static_cast<int>(std::lround(placed.uvMin.x * atlasSize));
        glyph.atlasY = static_cast<int>(std::lround(placed.uvMin.y * atlasSize));
        glyph.width = static_cast<int>(std::lround((placed.uvMax.x - placed.uvMin.x) * atlasSize));
        glyph.height = static_cast<int>(std::lround((placed.uvMax.y - placed.uvMin.y) * atlasSize));
        glyph.x = placed.rect.min.x;
        // Flips y: with a line height of 20 and an ascender of 15 the baseline is at 5, so a glyph
        // top at 17 gives -12, above the baseline.
        glyph.y = baseline - placed.rect.Max().y;
        glyphs.push_back(glyph);
    }
    return glyphs;
}

}  // namespace tools::balance::chart
