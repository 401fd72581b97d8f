// A new game's first hint in the economy fixture: the hand over the cheapest facility the money
// buys, then over the popup's button, gone with the first purchase and in a game that made one.

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/camera/MainCamera.h"
#include "game/facilities/ChangeMoneySignal.h"
#include "game/windows/FirstPurchaseHintView.h"
#include "tests/game/windows/PopupFixture.h"

namespace game::windows {
namespace {

class FirstPurchaseHintTest : public testing::PopupFixture {
protected:
    FirstPurchaseHintView& Hint() {
        return *Object("Canvas/FirstPurchaseHint").GetComponent<FirstPurchaseHintView>();
    }
    // Where the fingertip is, in screen pixels from the top left; nothing while hidden.
    std::optional<engine::math::Vector2> Fingertip() {
        FirstPurchaseHintView& hint = Hint();
        auto* ui = runtime->GetSystem<engine::ui::UiSystem>();
        if (!hint.IsShown() || !ui->ScreenPointOf(hint.hand->GetGameObject())) {
            return std::nullopt;  // the point also lays the UI out
        }
        const auto corners = hint.hand->ScreenCorners();
        const engine::math::Vector2 top = (corners[2] + corners[3]) * 0.5f;
        return engine::math::Vector2(top.x, ui->GetScreenSize().y - top.y);
    }
    engine::math::Vector2 OnScreen(const std::string& facility) {
        const engine::render::Camera* camera =
            framework::camera::FindMainCamera(runtime->GetActiveScene());
        const engine::math::Vector3 point =
            camera->WorldToScreenPoint(Facility(facility).GetTransform().GetPosition());
        return {point.x, point.y};
    }
    // At the point, or at most a bob below it.
    void ExpectAt(engine::math::Vector2 point) {
        const auto tip = Fingertip();
        ASSERT_TRUE(tip.has_value());
        EXPECT_NEAR(tip->x, point.x, 1.0f);
        EXPECT_GE(tip->y, point.y - 1.0f);
        EXPECT_LE(tip->y, point.y + Hint().bobDistance * 2.0f + 1.0f);
    }
};

TEST_F(FirstPurchaseHintTest, ANewGamePointsAtTheCheapestPurchaseUntilTheFirstOne) {
    Start();
    Frames(2);
    // 2000 buys the office's upgrade (100) and the red bus (500); the seat waits for its bus.
    ExpectAt(OnScreen("Office"));

    // Nothing affordable, nothing shown; money back, the hand again.
    Get<facilities::ChangeMoneySignal>()->Dispatch(0.0f);
    Frames(1);
    EXPECT_FALSE(Fingertip().has_value());
    Get<facilities::ChangeMoneySignal>()->Dispatch(2000.0f);
    Frames(1);
    ExpectAt(OnScreen("Office"));

    // The popup of a facility the money buys: its button.
    TapFacility("RedBus");
    Frames(1);
    ASSERT_NE(Popup(), nullptr);
    auto* ui = runtime->GetSystem<engine::ui::UiSystem>();
    const auto button = ui->ScreenPointOf(Popup()->upgradeButton->GetGameObject());
    ASSERT_TRUE(button.has_value());
    ExpectAt(*button);

    Click(Popup()->upgradeButton);
    Frames(30);
    EXPECT_FALSE(Fingertip().has_value());
    Popup()->Hide();
    Frames(30);
    EXPECT_FALSE(Fingertip().has_value());

    // A game that has made a purchase shows no hint.
    Start();
    Frames(5);
    EXPECT_FALSE(Fingertip().has_value());
}

}  // namespace
}  // namespace game::windows
