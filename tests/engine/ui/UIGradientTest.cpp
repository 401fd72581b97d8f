#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

struct UIGradientTest : UiFixture {
    // The vertices of the frame's only graphic, on the screen.
    std::vector<render::UiVertex> Vertices() {
        ui.Layout();
        ui.Batch();
        return ui.GetBatcher().Vertices();
    }
};

TEST_F(UIGradientTest, BlendsFromTheBottomColourToTheTopColourOverTheRectTimesTheVertexColour) {
    RectTransform& canvas = MakeCanvas("Canvas");
    // 200 x 100 with its lower-left corner at (100, 50) of the 800 x 600 screen.
    RectTransform& rect =
        MakeRect("Background", canvas, {0, 0}, {0, 0}, {200, 100}, {100, 50}, {0, 0});
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor({0.5f, 1.0f, 1.0f, 1.0f});
    auto& gradient = rect.GetGameObject().AddComponent<UIGradient>();
    gradient.TopColor = {1.0f, 0.0f, 0.0f, 1.0f};
    gradient.BottomColor = {0.0f, 0.0f, 1.0f, 0.5f};

    const auto vertices = Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    for (const render::UiVertex& vertex : vertices) {
        const bool top = vertex.position.y > 100.0f;
        // Placed on the screen after the effect ran in the rect's own space.
        EXPECT_FLOAT_EQ(vertex.position.y, top ? 150.0f : 50.0f);
        EXPECT_EQ(vertex.color,
                  top ? math::Color(0.5f, 0.0f, 0.0f, 1.0f) : math::Color(0.0f, 0.0f, 1.0f, 0.5f));
    }

    // A disabled gradient leaves the image's own colour.
    gradient.SetEnabled(false);
    for (const render::UiVertex& vertex : Vertices()) {
        EXPECT_EQ(vertex.color, math::Color(0.5f, 1.0f, 1.0f, 1.0f));
    }
}

TEST_F(UIGradientTest, EachGlyphVertexTakesTheBlendAtItsOwnHeight) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& rect = MakeRect("Title", canvas, {0, 0}, {0, 0}, {400, 200}, {0, 0}, {0, 0});
    auto& text = rect.GetGameObject().AddComponent<Text>();
    text.SetText("Depot");
    text.SetFontSize(40);
    text.SetAlignment(TextAnchor::MiddleCenter);
    auto& gradient = rect.GetGameObject().AddComponent<UIGradient>();
    gradient.TopColor = {1.0f, 1.0f, 1.0f, 1.0f};
    gradient.BottomColor = {0.0f, 0.0f, 0.0f, 1.0f};
    const auto vertices = Vertices();
    ASSERT_EQ(vertices.size(), 5u * 4u);
    for (const render::UiVertex& vertex : vertices) {
        // The rect starts at the screen's origin, so a vertex's height in it is its screen y.
        const float height = vertex.position.y / 200.0f;
        EXPECT_GT(height, 0.2f);
        EXPECT_LT(height, 0.8f);
        EXPECT_NEAR(vertex.color.r, height, 1e-4f);
        EXPECT_FLOAT_EQ(vertex.color.a, 1.0f);
    }
}

}  // namespace
}  // namespace engine::ui
