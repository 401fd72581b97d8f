#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Lays out text with the real DejaVu Sans, measuring widths with the same font.
struct TextLayoutFixture : ::testing::Test {
    std::unique_ptr<Font> font;
    TextLayout layout;
    static constexpr int Pixels = 20;

    void SetUp() override {
        std::string error;
        font = Font::Load(std::string(UiSystem::DefaultFontFolder) + "/DejaVuSans.ttf", error);
        ASSERT_TRUE(font) << error;
    }

    float Width(std::string_view text) {
        float width = 0.0f;
        for (char c : text) {
            width += font->GetGlyph(static_cast<unsigned char>(c), Pixels).advance;
        }
        return width;
    }

    std::vector<std::string> Lines(std::string_view text, float boxWidth, bool wrap = true,
                                   TextAnchor alignment = TextAnchor::UpperLeft) {
        TextSettings settings;
        settings.pixelSize = Pixels;
        settings.box = Rect{{0, 0}, {boxWidth, 200}};
        settings.wrap = wrap;
        settings.alignment = alignment;
        layout.Build(*font, text, settings);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            lines.emplace_back(text.substr(line.begin, line.end - line.begin));
        }
        return lines;
    }
};

TEST_F(TextLayoutFixture, WrapsAtTheLastSpaceThatFitsAndAtNewlines) {
    const float twoWords = Width("bus depot");
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"bus depot", twoWords + 1, true, {"bus depot"}},
        {"bus depot", twoWords - 1, true, {"bus", "depot"}},
        {"bus depot lift", twoWords + 1, true, {"bus depot", "lift"}},
        {"bus depot", twoWords - 1, false, {"bus depot"}},
        {"bus\ndepot", 1000, true, {"bus", "depot"}},
        {"bus\n\ndepot", 1000, false, {"bus", "", "depot"}},
        // A word wider than the box breaks where it overflows.
        {"depot", Width("dep") + 1, true, {"dep", "ot"}},
        {"", 100, true, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(c.text, c.width, c.wrap), c.lines);
    }
}

TEST_F(TextLayoutFixture, LinesAreAlignedInTheBoxAndGlyphsSitOnTheirBaselines) {
    const float lineHeight = font->LineHeight(Pixels);
    EXPECT_GT(lineHeight, Pixels * 0.9f);

    Lines("bus depot", Width("bus depot") - 1, true, TextAnchor::UpperRight);
    ASSERT_EQ(layout.Lines().size(), 2u);
    EXPECT_NEAR(layout.Lines()[1].width, Width("depot"), 1e-3f);
    // Right-aligned: the last glyph of each line ends near the box's right edge.
    const auto& glyphs = layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 8u);  // spaces have no quad
    const float right = Width("bus depot") - 1;
    EXPECT_NEAR(glyphs[2].rect.Max().x, right, 2.0f);
    EXPECT_NEAR(glyphs[7].rect.Max().x, right, 2.0f);
    // The second line sits one line lower; the top line starts at the box's top.
    EXPECT_NEAR(glyphs[3].rect.min.y - glyphs[0].rect.min.y, -lineHeight, 3.0f);
    EXPECT_LE(glyphs[0].rect.Max().y, 200.0f);
    EXPECT_GT(glyphs[0].rect.Max().y, 200.0f - lineHeight);

    // Centred both ways: the block's middle is the box's middle.
    Lines("Depot", 300, true, TextAnchor::MiddleCenter);
    const auto& centred = layout.Glyphs();
    const float left = centred.front().rect.min.x;
    const float end = centred.back().rect.Max().x;
    EXPECT_NEAR((left + end) / 2, 150.0f, 2.0f);
}

TEST_F(TextLayoutFixture, GlyphsRasteriseOnceIntoTheAtlas) {
    const Font::Glyph& first = font->GetGlyph(U'B', Pixels);
    const uint32_t version = font->Atlas().Version();
    const Font::Glyph& again = font->GetGlyph(U'B', Pixels);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(font->Atlas().Version(), version);
    EXPECT_GT(first.size.x, 0.0f);
    EXPECT_LT(first.uvMin.x, first.uvMax.x);
    // Another size is another glyph; an unknown code point falls back to a visible one.
    EXPECT_GT(font->GetGlyph(U'B', 40).size.y, first.size.y * 1.5f);
    EXPECT_GT(font->GetGlyph(U'\U0010FFFD', Pixels).size.x, 0.0f);
}

}  // namespace
}  // namespace engine::ui
