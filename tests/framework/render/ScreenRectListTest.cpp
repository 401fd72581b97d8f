/*
 * Exercises ScreenRectList with boxes projected through a real camera. The first test feeds
 * rectangles to Add and looks at what Rects keeps: which ones are joined, that the count stays
 * under MaxRects and that nothing added is lost. The second turns the kept rectangles into pixel
 * rectangles and counts on a grid how often each pixel is hit, so that overlaps in the list must
 * be cut away before drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "framework/render/ScreenRectList.h"

namespace framework::render {
namespace {

using engine::render::Camera;

TEST(ScreenRectListTest, KeepsRectanglesApartJoinsNeighboursAndCoversEverythingAdded) {
    engine::core::Runtime runtime;
    auto& camera = runtime.CreateGameObject("Camera").AddComponent<Camera>();
    camera.SetPixelSize(1000, 1000);
    // The second triple acts as half the size: at(2, 2) spans x 1.9 to 2.1 and at(2.2f, 2) spans
    // 2.1 to 2.3, so the two share an edge.
    auto at = [&](float x, float y = 0.0f, float size = 0.1f) {
        return ScreenRect::Of(camera, {{x, y, 10}, {size, size, size}});
    };
    ScreenRectList list;
    // Far apart diagonally, where their join would cost more than a draw of its own.
    list.Add(at(-2, -2));
    list.Add(at(2, 2));
    EXPECT_EQ(list.Rects().size(), 2u);
    // One inside another adds nothing; a neighbour that touches is joined.
    list.Add(at(-2, -2, 0.05f));
    EXPECT_EQ(list.Rects().size(), 2u);
    list.Add(at(2.2f, 2));
    // Fatal on failure, because the next line indexes the second rectangle.
    ASSERT_EQ(list.Rects().size(), 2u);
    EXPECT_TRUE(list.Rects()[1].Contains(at(2.2f, 2)));
    // Small neighbours on a line are joined, as drawing the gap costs less than a draw.
    list.Clear();
    list.Add(at(-1));
    list.Add(at(1));
    EXPECT_EQ(list.Rects().size(), 1u);

    list.Clear();
    std::vector<ScreenRect> added;
    // Sixty boxes 0.2 apart, each 0.1 wide, leave gaps of 0.1 between them from x -6 to 5.8. How
    // they are grouped is left open; the limit and the coverage are not.
    for (int i = 0; i < 60; ++i) {
        added.push_back(at(-6.0f + 0.2f * static_cast<float>(i), 0.0f, 0.05f));
        list.Add(added.back());
    }
    EXPECT_LE(list.Rects().size(), ScreenRectList::MaxRects);
    // One kept rectangle has to hold the added one whole; being covered by two together does not
    // count.
    for (const ScreenRect& rect : added) {
        EXPECT_TRUE(std::any_of(list.Rects().begin(), list.Rects().end(),
                                [&](const ScreenRect& kept) { return kept.Contains(rect); }));
    }
    EXPECT_TRUE(ScreenRectList().IsEmpty());
}

TEST(ScreenRectListTest, DisjointPixelRectsCoverEachPixelOfTheRectanglesOnce) {
    engine::core::Runtime runtime;
    auto& camera = runtime.CreateGameObject("Camera").AddComponent<Camera>();
    constexpr int Width = 1000;
    constexpr int Height = 600;
    camera.SetPixelSize(Width, Height);
    auto box = [&](float x, float y, float width, float height) {
        return ScreenRect::Of(camera, {{x, y, 10}, {width, height, 0.01f}});
    };
    struct Case {
        const char* name;
        std::vector<ScreenRect> rects;
    };
    const Case cases[] = {
        {"a cross", {box(0, 0, 3, 0.2f), box(0, 0, 0.2f, 3)}},
        {"a frame whose bars overlap at the corners",
         {box(0, 2, 4, 0.3f), box(0, -2, 4, 0.3f), box(-4, 0, 0.3f, 2.5f), box(4, 0, 0.3f, 2.5f)}},
        {"bars across the border and a cross over them",
         {box(9, 1, 4, 0.3f), box(9, -1, 4, 0.3f), box(7, 0, 0.3f, 9), box(0, 0, 3, 0.2f)}},
    };
    // Shared by the cases, so ToDisjointPixelRects must replace the old contents: rectangles left
    // from the cross would be counted again in the frame.
    std::vector<engine::render::PixelRect> pixels;
    for (const Case& c : cases) {
        ScreenRectList list;
        for (const ScreenRect& rect : c.rects) {
            list.Add(rect);
        }
        std::vector<int> covered(Width * Height, 0);
        std::vector<int> drawn(Width * Height, 0);
        // Indexes the grid without a bounds check, so both conversions must return rectangles
        // clipped to the picture, also for the bars across the border.
        auto mark = [](std::vector<int>& grid, const engine::render::PixelRect& rect) {
            for (int y = rect.y; y < rect.y + rect.height; ++y) {
                for (int x = rect.x; x < rect.x + rect.width; ++x) {
                    ++grid[static_cast<size_t>(y * Width + x)];
                }
            }
        };
        for (const ScreenRect& rect : list.Rects()) {
            mark(covered, rect.ToPixelRect(Width, Height));
        }
        // Otherwise nothing would need cutting.
        EXPECT_TRUE(std::any_of(covered.begin(), covered.end(), [](int n) { return n > 1; }))
            << c.name;
        list.ToDisjointPixelRects(Width, Height, pixels);
        for (const engine::render::PixelRect& rect : pixels) {
            // An empty rectangle marks no pixel, so the counts below could not reveal it.
            EXPECT_FALSE(rect.IsEmpty()) << c.name;
            mark(drawn, rect);
        }
        for (size_t i = 0; i < covered.size(); ++i) {
            // Stops at the first wrong pixel instead of reporting up to 600000 of them. Index 1500
            // is reported as pixel 500, 1.
            ASSERT_EQ(drawn[i], covered[i] > 0 ? 1 : 0)
                << c.name << ": pixel " << i % Width << ", " << i / Width;
        }
    }
}

}  // namespace
}  // namespace framework::render
