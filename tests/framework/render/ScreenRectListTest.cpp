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
    ASSERT_EQ(list.Rects().size(), 2u);
    EXPECT_TRUE(list.Rects()[1].Contains(at(2.2f, 2)));
    // Small neighbours on a line are joined, as drawing the gap costs less than a draw.
    list.Clear();
    list.Add(at(-1));
    list.Add(at(1));
    EXPECT_EQ(list.Rects().size(), 1u);

    list.Clear();
    std::vector<ScreenRect> added;
    for (int i = 0; i < 60; ++i) {
        added.push_back(at(-6.0f + 0.2f * static_cast<float>(i), 0.0f, 0.05f));
        list.Add(added.back());
    }
    EXPECT_LE(list.Rects().size(), ScreenRectList::MaxRects);
    for (const ScreenRect& rect : added) {
        EXPECT_TRUE(std::any_of(list.Rects().begin(), list.Rects().end(),
                                [&](const ScreenRect& kept) { return kept.Contains(rect); }));
    }
    EXPECT_TRUE(ScreenRectList().IsEmpty());
}

}  // namespace
}  // namespace framework::render
