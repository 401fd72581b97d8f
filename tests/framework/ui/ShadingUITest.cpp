#include "framework/ui/ShadingUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace framework::ui {
namespace {

// An overlay with its image on a runtime stepping 1/60 s.
class ShadingUITest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
        runtime.AddSystem(std::make_unique<engine::tween::TweenManager>(runtime.GetTime()));
        engine::core::GameObject& object = runtime.CreateGameObject("Shading");
        image = &object.AddComponent<engine::ui::Image>();
        image->SetOpacity(0.0f);
        shading = &object.AddComponent<ShadingUI>();
        shading->AddClickListener([this] { ++clicks; });
        runtime.Frame();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame();
        }
    }
    void Tap() { shading->OnPointerClick({}); }
    bool Active() const { return shading->GetGameObject().ActiveSelf(); }

    engine::core::LogCapture log;  // the overlay has no context to register with
    engine::core::Runtime runtime;
    engine::ui::Image* image = nullptr;
    ShadingUI* shading = nullptr;
    int clicks = 0;
};

TEST_F(ShadingUITest, TapsWithinTheDelayAreIgnoredAndTheDelayRunsInRealTime) {
    // A paused game still lets the overlay take a tap once the delay has passed.
    runtime.GetTime().SetTimeScale(0.0f);
    Tap();
    Tap();
    EXPECT_EQ(clicks, 1);
    Frames(30);
    Tap();
    EXPECT_EQ(clicks, 1);
    Frames(32);
    Tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ShadingUITest, AnUnclickableOverlayIgnoresTapsUntilMadeClickableAgain) {
    shading->SetClickableState(false);
    Tap();
    EXPECT_EQ(clicks, 0);
    // Enabling again takes the default, which SetClickableState changed as well.
    shading->GetGameObject().SetActive(false);
    shading->GetGameObject().SetActive(true);
    Tap();
    EXPECT_EQ(clicks, 0);
    shading->SetClickableState(true);
    Tap();
    EXPECT_EQ(clicks, 1);
}

// Like the windows it dims, the overlay fades in real time, also while the game is paused.
TEST_F(ShadingUITest, ShowFadesToTheTargetAndHideFadesOutThenDeactivatesWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.0f, 4.0f}) {
        SCOPED_TRACE(scale);
        runtime.GetTime().SetTimeScale(scale);
        shading->Show();
        Frames(31);
        EXPECT_FLOAT_EQ(image->GetOpacity(), 0.5f);
        shading->Hide();
        Frames(15);
        EXPECT_TRUE(Active());
        EXPECT_GT(image->GetOpacity(), 0.0f);
        Frames(16);
        EXPECT_FLOAT_EQ(image->GetOpacity(), 0.0f);
        EXPECT_FALSE(Active());
    }
}

TEST_F(ShadingUITest, HideOnAnInactiveOverlayDoesNothingAndShowReplacesARunningHide) {
    shading->GetGameObject().SetActive(false);
    image->SetOpacity(0.3f);
    shading->Hide();
    Frames(40);
    EXPECT_FLOAT_EQ(image->GetOpacity(), 0.3f);

    shading->Show();
    Frames(31);
    shading->Hide();
    Frames(10);
    shading->Show();
    Frames(40);
    EXPECT_TRUE(Active());
    EXPECT_FLOAT_EQ(image->GetOpacity(), 0.5f);
}

}  // namespace
}  // namespace framework::ui
