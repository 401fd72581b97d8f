/*
 * Checks where layout puts rectangles on an 800x600 screen with y pointing up. Each test builds a
 * small tree under a canvas through the fixture, runs the layout and compares the resulting screen
 * corners with hand-computed ones. Anchors and pivots come first, then parent scale and rotation,
 * canvas scaling, and the stacking and grid groups. After a change to a transform, a group or the
 * screen size, the layout runs again before corners are read.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "UiFixture.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

using math::Vector2;

// The do/while makes the two checks one statement, so a semicolon and an unbraced if work as
// usual. The first argument is evaluated once per axis. Expected values need Vector2(...) because
// the preprocessor would split a bare braced pair at its comma.
#define EXPECT_VEC2_NEAR(actual, expected)                       \
    do {                                                         \
        EXPECT_NEAR((actual).x, (expected).x, 1e-3f) << #actual; \
        EXPECT_NEAR((actual).y, (expected).y, 1e-3f) << #actual; \
    } while (false)

struct RectCase {
    const char* name;
    // The size is added to the span between the anchors, so it is the full size when they coincide
    // and a negative margin when they stretch. "Stretched with margins" gives 800 - 20 = 780 by
    // 600 - 40 = 560, centred, hence (10, 20) to (790, 580).
    Vector2 anchorMin, anchorMax, size, position, pivot;
    Vector2 low, high;  // expected screen corners, y up, on an 800x600 screen
};

TEST_F(UiFixture, RectsFollowAnchorsPivotsSizeAndPosition) {
    const RectCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {0.5f, 0.5f},
         {350, 275},
         {450, 325}},
        {"bottom-left corner", {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0}, {10, 20}, {110, 70}},
        {"top-right, pivot top-right",
         {1, 1},
         {1, 1},
         {100, 50},
         {-10, -20},
         {1, 1},
         {690, 530},
         {790, 580}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {-20, -40},
         {0, 0},
         {0.5f, 0.5f},
         {10, 20},
         {790, 580}},
        {"stretched across the top",
         {0, 1},
         {1, 1},
         {0, 100},
         {0, 0},
         {0.5f, 1},
         {0, 500},
         {800, 600}},
    };
    RectTransform& canvas = MakeCanvas("Canvas");
    for (const RectCase& c : cases) {
        MakeRect(c.name, canvas, c.anchorMin, c.anchorMax, c.size, c.position, c.pivot);
    }
    ui.Layout();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Children are looked up by index, so the rects must be created in the order of the cases
        // and nothing else may be added to the canvas before them.
        const auto* rect =
            canvas.GetTransform().GetChild(i)->GetGameObject().GetComponent<RectTransform>();
        const auto [low, high] = Bounds(*rect);
        EXPECT_VEC2_NEAR(low, cases[i].low);
        EXPECT_VEC2_NEAR(high, cases[i].high);
    }
}

TEST_F(UiFixture, ChildrenArePlacedInTheirParentsRectWithItsScaleAndRotation) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& panel = MakeRect("Panel", canvas, {0, 0}, {0, 0}, {200, 100}, {100, 50}, {0, 0});
    RectTransform& child = MakeRect("Child", panel, {1, 1}, {1, 1}, {20, 10}, {0, 0}, {1, 1});
    ui.Layout();
    // The panel spans (100, 50) to (300, 150), and the child's pivot sits on its upper-right
    // corner.
    EXPECT_VEC2_NEAR(Bounds(child).second, Vector2(300, 150));

    // Scale about the panel's pivot (its lower-left corner) doubles the child's offset.
    panel.GetTransform().SetLocalScale({2, 2, 1});
    ui.Layout();
    // The corner's offset of (200, 100) from the pivot becomes (400, 200), giving (500, 250). The
    // child itself grows from 20x10 to 40x20, so its low corner is (460, 230).
    EXPECT_VEC2_NEAR(Bounds(child).second, Vector2(500, 250));
    EXPECT_VEC2_NEAR(Bounds(child).first, Vector2(460, 230));

    // A quarter turn about Z: the child's upper-right corner swings to the panel's left.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ui.Layout();
    // Unrotated, the child's centre is (190, 95) from the pivot. A quarter turn maps (x, y) to
    // (-y, x), so it lands at (-95, 190) from (100, 50).
    EXPECT_VEC2_NEAR(child.ScreenCenter(), Vector2(100 - 95, 50 + 190));
    EXPECT_TRUE(child.ContainsScreenPoint({100 - 95, 50 + 190}));
    // This point lies inside the child's unrotated rect, so a hit test that ignored the rotation
    // would wrongly accept it.
    EXPECT_FALSE(child.ContainsScreenPoint(Vector2(295, 145)));
}

TEST_F(UiFixture, CanvasScalerBlendsWidthAndHeightInLogSpace) {
    RectTransform& canvas = MakeCanvas("Canvas");
    auto& scaler = canvas.GetGameObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1280, 720});
    RectTransform& corner = MakeRect("Corner", canvas, {1, 1}, {1, 1}, {100, 100}, {0, 0}, {1, 1});

    // The expected scale is 2 to the power of the blend of log2(width / 1280) and log2(height /
    // 720). For 640x1440 the logs are -1 and 1, which meet at 0 and give 1; a plain average of 0.5
    // and 2 would give 1.25.
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, 0.0f, 1.0f},         {{2560, 1440}, 0.5f, 2.0f},
        {{640, 720}, 0.0f, 0.5f},           // follows the width
        {{640, 720}, 1.0f, 1.0f},           // follows the height
        {{640, 1440}, 0.5f, 1.0f},          // half and double cancel out
        {{1280, 1440}, 0.5f, 1.41421356f},  // geometric mean
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        scaler.SetMatchWidthOrHeight(c.match);
        ui.SetScreenSize(c.screen);
        ui.Layout();
        EXPECT_NEAR(canvas.GetGameObject().GetComponent<Canvas>()->GetScaleFactor(), c.scale,
                    1e-4f);
        // The corner stays in the corner, 100 units (scaled) in size.
        const auto [low, high] = Bounds(corner);
        EXPECT_VEC2_NEAR(high, c.screen);
        EXPECT_VEC2_NEAR(high - low, Vector2(100 * c.scale));
    }
}

TEST_F(UiFixture, VerticalAndHorizontalGroupsStackChildrenWithPaddingSpacingAndAlignment) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& column = MakeRect("Column", canvas, {0, 0}, {0, 0}, {200, 300}, {0, 0}, {0, 0});
    auto& vertical = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    vertical.SetPadding({10, 10, 20, 0});
    vertical.SetSpacing(5);
    vertical.SetChildAlignment(TextAnchor::UpperCenter);
    // A has uneven anchors and B a corner pivot, yet the corners expected below follow from sizes,
    // padding and spacing alone: the group overrides how its children were anchored.
    RectTransform& a = MakeRect("A", column, {0.3f, 0.9f}, {0.3f, 0.9f}, {100, 40});
    RectTransform& b = MakeRect("B", column, {0, 0}, {0, 0}, {60, 30}, {0, 0}, {0, 1});
    RectTransform& hidden = MakeRect("Hidden", column);
    hidden.GetGameObject().SetActive(false);
    RectTransform& c = MakeRect("C", column, {0, 0}, {0, 0}, {80, 20});
    ui.Layout();
    // The top padding puts A's top at 300 - 20 = 280. B starts 5 below A's bottom of 240 and spans
    // 235 to 205, and C's top is 200. Each is centred on x = 100.
    EXPECT_VEC2_NEAR(Bounds(a).first, Vector2(50, 240));
    EXPECT_VEC2_NEAR(Bounds(a).second, Vector2(150, 280));
    EXPECT_VEC2_NEAR(Bounds(b).first, Vector2(70, 205));  // the inactive child takes no room
    EXPECT_VEC2_NEAR(Bounds(c).second, Vector2(140, 200));

    vertical.SetChildAlignment(TextAnchor::LowerRight);
    vertical.SetControlChildWidth(true);
    ui.Layout();
    // The controlled width is 200 - 10 - 10 = 180. The block now rests on the bottom but keeps its
    // order: C takes 0 to 20, B 25 to 55 and A 60 to 100.
    EXPECT_VEC2_NEAR(Bounds(c).first, Vector2(10, 0));
    EXPECT_VEC2_NEAR(Bounds(c).second, Vector2(190, 20));
    EXPECT_VEC2_NEAR(Bounds(a).second, Vector2(190, 100));

    RectTransform& row = MakeRect("Row", canvas, {0, 0}, {0, 0}, {300, 100}, {400, 0}, {0, 0});
    auto& horizontal = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    horizontal.SetSpacing(10);
    horizontal.SetChildAlignment(TextAnchor::MiddleRight);
    RectTransform& left = MakeRect("Left", row, {0, 0}, {0, 0}, {50, 20});
    RectTransform& right = MakeRect("Right", row, {0, 0}, {0, 0}, {40, 60});
    ui.Layout();
    // The children need 50 + 10 + 40 = 100, so the block starts 100 short of the row's right edge
    // at 700. Each is centred vertically by its own height.
    EXPECT_VEC2_NEAR(Bounds(left).first, Vector2(400 + 300 - 100, 40));
    EXPECT_VEC2_NEAR(Bounds(right).first, Vector2(400 + 260, 20));
}

TEST_F(UiFixture, GridFillsRowsFromTheTopLeft) {
    RectTransform& canvas = MakeCanvas("Canvas");
    RectTransform& grid = MakeRect("Grid", canvas, {0, 0}, {0, 0}, {230, 400}, {0, 0}, {0, 0});
    auto& layout = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    layout.SetCellSize({50, 40});
    layout.SetSpacing({10, 5});
    layout.SetPadding({5, 5, 10, 10});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(&MakeRect("Cell" + std::to_string(i), grid));
    }
    ui.Layout();
    // 220 wide inside the padding fits three 50-wide cells with 10 between (170; a fourth
    // would need 230).
    EXPECT_VEC2_NEAR(Bounds(*cells[0]).first, Vector2(5, 350));
    // Columns advance by 50 + 10 and rows by 40 + 5, so cell 2 starts at 5 + 120 and cell 3 drops
    // from 350 to 305.
    EXPECT_VEC2_NEAR(Bounds(*cells[2]).first, Vector2(125, 350));
    EXPECT_VEC2_NEAR(Bounds(*cells[3]).first, Vector2(5, 305));
    EXPECT_VEC2_NEAR(Bounds(*cells[6]).second, Vector2(55, 300));

    layout.SetColumnCount(2);
    layout.SetChildAlignment(TextAnchor::UpperRight);
    ui.Layout();
    // Two columns are 110 wide and end at the right padding, x = 225. Cell 6 is alone in the
    // fourth row but stays in the left column, because the block is aligned as a whole.
    EXPECT_VEC2_NEAR(Bounds(*cells[1]).second, Vector2(225, 390));
    EXPECT_VEC2_NEAR(Bounds(*cells[6]).first, Vector2(225 - 110, 390 - 4 * 40 - 3 * 5));
}

}  // namespace
}  // namespace engine::ui
