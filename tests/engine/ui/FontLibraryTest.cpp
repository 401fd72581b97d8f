/*
 * Checks that two faces from one font library share an atlas without damaging each other's glyphs.
 * The texels under one regular glyph are saved, the bold face then rasterises many glyphs at three
 * sizes, and the saved copy is compared with the atlas again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// The atlas texels under a glyph, row by row.
std::vector<uint8_t> Texels(const render::Texture2D& atlas, const Font::Glyph& glyph) {
    // UVs are fractions of the atlas, so scaling them gives a texel index. Adding 0.5 before the
    // truncating cast rounds to the nearest, so 36.9999 becomes 37 and not 36.
    const int x = static_cast<int>(glyph.uvMin.x * atlas.Width() + 0.5f);
    const int y = static_cast<int>(glyph.uvMin.y * atlas.Height() + 0.5f);
    std::vector<uint8_t> texels;
    for (int row = y; row < y + static_cast<int>(glyph.size.y); ++row) {
        const auto begin =
            atlas.Pixels().begin() + static_cast<ptrdiff_t>(row) * atlas.Width() + x;
        texels.insert(texels.end(), begin, begin + static_cast<ptrdiff_t>(glyph.size.x));
    }
    return texels;
}

bool Overlap(const Font::Glyph& a, const Font::Glyph& b) {
    // Strict comparisons, so glyphs that merely share an edge do not count as overlapping.
    return a.uvMin.x < b.uvMax.x && b.uvMin.x < a.uvMax.x && a.uvMin.y < b.uvMax.y &&
           b.uvMin.y < a.uvMax.y;
}

TEST(FontLibraryTest, FontsShareOneAtlasWithoutOverwritingEachOther) {
    FontLibrary library(UiSystem::DefaultFontFolder);
    Font* regular = library.Find("DejaVuSans");
    Font* bold = library.Find("DejaVuSans-Bold");
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(&regular->Atlas(), &bold->Atlas());
    EXPECT_EQ(regular->WhiteUv(), bold->WhiteUv());

    // Held by value, so the later checks use the rectangle as it was first handed out.
    const Font::Glyph first = regular->GetGlyph(U'W', 40);
    const std::vector<uint8_t> before = Texels(regular->Atlas(), first);
    ASSERT_FALSE(before.empty());
    // Enough of the other font's glyphs to start new shelves of the atlas.
    for (char32_t letter = U'A'; letter <= U'z'; ++letter) {
        for (int pixelSize : {12, 40, 72}) {
            const Font::Glyph& other = bold->GetGlyph(letter, pixelSize);
            if (other.size.x > 0.0f) {
                EXPECT_FALSE(Overlap(first, other)) << static_cast<char>(letter) << pixelSize;
            }
        }
    }
    EXPECT_EQ(Texels(regular->Atlas(), first), before);
    // The same letter of the two faces is two bitmaps.
    EXPECT_NE(Texels(bold->Atlas(), bold->GetGlyph(U'W', 40)), before);
}

}  // namespace
}  // namespace engine::ui
