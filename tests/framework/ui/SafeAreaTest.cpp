/*
 * Checks how a SafeArea turns a device model, a reported rectangle and the screen size into panel
 * anchors. A known model selects a correction, an unlisted one uses the reported rectangle, and
 * with neither the whole window counts as safe. The tests wake a panel through the fixture, then
 * change a field or the screen size and run a frame to see the new anchors.
 */
#include "framework/ui/SafeArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace framework::ui {
namespace {

using engine::math::Vector2;
using engine::ui::Rect;

// A panel on a screen of the given size, woken with the platform's model and safe area.
class SafeAreaTest : public ::testing::Test {
protected:
    // The object stays inactive while it is put together, so the component wakes with its rect and
    // fields already in place. The frame at the end lets it run once before a test looks at it.
    SafeArea& Panel(Vector2 screen, const std::string& model,
                    std::optional<Rect> reported = std::nullopt) {
        ui = &engine::ui::UiSystem::Install(runtime);
        ui->SetScreenSize(screen);
        engine::core::GameObject& object = runtime.CreateGameObject("Panel");
        object.SetActive(false);
        object.AddComponent<engine::ui::RectTransform>();
        SafeArea& area = object.AddComponent<SafeArea>();
        area.DeviceModel = model;
        area.ReportedSafeArea = reported;
        object.SetActive(true);
        runtime.Frame();
        return area;
    }

    engine::core::LogCapture log;
    engine::core::Runtime runtime;
    engine::ui::UiSystem* ui = nullptr;
};

TEST_F(SafeAreaTest, AKnownDeviceInPortraitTakesThePixelCorrection) {
    SafeArea& area = Panel({1440, 3040}, "samsung SM-G973F");
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMax().x, 1.0f);
    // The expected ratio is over 2960, not over this screen's 3040: 2789/2960 is about 0.942,
    // while 2789/3040 would be about 0.917 and fail.
    EXPECT_NEAR(area.Panel->GetAnchorMax().y, 2789.0f / 2960.0f, 1e-5f);
}

TEST_F(SafeAreaTest, ModelNamesContainingS10TakeTheNotchCorrectionInLandscape) {
    SafeArea& area = Panel({2436, 1125}, "Galaxy S10+");
    EXPECT_NEAR(area.Panel->GetAnchorMin().x, 132.0f / 2436.0f, 1e-5f);
    EXPECT_NEAR(area.Panel->GetAnchorMin().y, 63.0f / 1125.0f, 1e-5f);
    EXPECT_NEAR(area.Panel->GetAnchorMax().x, 2304.0f / 2436.0f, 1e-5f);
}

TEST_F(SafeAreaTest, OnAnUnlistedDeviceTheReportedAreaIsUsedAndReappliedOnlyWhenItChanges) {
    int applied = 0;
    // Added before the panel wakes so that the first application is counted. The event is static
    // and the lambda holds a reference to a local, so it must be removed before the test ends.
    const auto id = SafeArea::UpdateSafe.Add([&](Rect) { ++applied; });
    SafeArea& area = Panel({1000, 500}, "desktop", Rect{{100, 50}, {800, 400}});
    EXPECT_EQ(applied, 1);
    // 100/1000 gives 0.1 on the left, and (50 + 400)/500 gives 0.9 at the top.
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMax().y, 0.9f);
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(applied, 1);
    area.ReportedSafeArea = Rect{{0, 0}, {1000, 500}};
    runtime.Frame();
    EXPECT_EQ(applied, 2);
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMax().x, 1.0f);
    SafeArea::UpdateSafe.Remove(id);
}

// An edge that does not take the area stays at the screen's edge, so the panel never collapses.
TEST_F(SafeAreaTest, EdgesThatDoNotApplyStayAtTheScreenEdges) {
    SafeArea& area = Panel({1000, 500}, "", Rect{{100, 50}, {800, 400}});
    area.ApplyXRight = false;
    area.ApplyYTop = false;
    area.ConformY = false;
    // The rectangle changes along with the flags, so the next frame has a new area to apply. Its
    // right edge would be 800/1000 = 0.8, but with ApplyXRight off the anchor is 1.
    area.ReportedSafeArea = Rect{{200, 50}, {600, 400}};
    runtime.Frame();
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMin().x, 0.2f);
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMax().y, 1.0f);
}

TEST_F(SafeAreaTest, OnDesktopThePanelFillsTheWindowAndFollowsAResize) {
    SafeArea& area = Panel({1280, 720}, "");
    EXPECT_EQ(area.LastSafeArea, (Rect{{0, 0}, {1280, 720}}));
    // Nothing is reported here, so the window itself is the area and a resize counts as a change.
    ui->SetScreenSize({1920, 1080});
    runtime.Frame();
    EXPECT_EQ(area.LastSafeArea, (Rect{{0, 0}, {1920, 1080}}));
    EXPECT_FLOAT_EQ(area.Panel->GetAnchorMax().x, 1.0f);
}

TEST_F(SafeAreaTest, APanelWithoutARectIsRemovedWithAnError) {
    // Panel() is not used because it would add the RectTransform this test needs to be absent.
    engine::ui::UiSystem::Install(runtime);
    engine::core::GameObject& object = runtime.CreateGameObject("Loose");
    object.AddComponent<SafeArea>();
    runtime.Frame();
    EXPECT_TRUE(log.Contains("Cannot apply safe area - no RectTransform found on Loose"));
    EXPECT_EQ(runtime.GetActiveScene().Find("Loose"), nullptr);
}

}  // namespace
}  // namespace framework::ui
