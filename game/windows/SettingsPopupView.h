#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseWindow.h"
#include "game/windows/GameWindowLayers.h"

namespace game::windows {

// The settings window, opened by Esc or back: music and sound volume sliders, mute, a reset of
// all progress behind a confirmation, and quit. The game is paused while it is open.
class SettingsPopupView final : public framework::windows::BaseWindow {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::SettingsPopup;
    }

    template <class V>
    void VisitFields(V& v) {
        BaseWindow::VisitFields(v);
        v("musicSlider", musicSlider);
        v("musicValueText", musicValueText);
        v("soundSlider", soundSlider);
        v("soundValueText", soundValueText);
        v("muteButton", muteButton);
        v("muteText", muteText);
        v("resetButton", resetButton);
        v("confirmPanel", confirmPanel);
        v("confirmResetButton", confirmResetButton);
        v("cancelResetButton", cancelResetButton);
        v("quitButton", quitButton);
        v("muteOnText", muteOnText);
        v("muteOffText", muteOffText);
    }

    engine::core::Ref<engine::ui::Slider> musicSlider;
    engine::core::Ref<engine::ui::Text> musicValueText;
    engine::core::Ref<engine::ui::Slider> soundSlider;
    engine::core::Ref<engine::ui::Text> soundValueText;
    engine::core::Ref<engine::ui::Button> muteButton;
    engine::core::Ref<engine::ui::Text> muteText;
    engine::core::Ref<engine::ui::Button> resetButton;
    // Shown by the reset button: the question and its two answers.
    engine::core::Ref<engine::core::GameObject> confirmPanel;
    engine::core::Ref<engine::ui::Button> confirmResetButton;
    engine::core::Ref<engine::ui::Button> cancelResetButton;
    engine::core::Ref<engine::ui::Button> quitButton;
    // The mute button's label while muted and while not.
    std::string muteOnText;
    std::string muteOffText;

    // Raised each time the window is enabled again after it was disabled.
    engine::core::Sink<> OnEnableAction() { return _onEnableAction; }

protected:
    // The pause lasts exactly as long as the window is enabled, however it goes away.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::core::Event<> _onEnableAction;
};

}  // namespace game::windows
