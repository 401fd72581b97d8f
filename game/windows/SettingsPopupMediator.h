#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "game/facilities/ResetProgressSignal.h"
#include "game/sound/SettingsModel.h"
#include "game/windows/SettingsPopupView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::windows {

// Shows the player's settings in the settings window and changes them from its controls; the
// reset asks first and, once confirmed, closes the window and starts the game over when it
// has gone; quit ends the game as closing its window does. The settings are written when the
// window closes.
class SettingsPopupMediator final : public ioc::ViewMediator<SettingsPopupView> {
public:
    void Inject(ioc::Injector& in) {
        in(Settings);
        in(ResetProgressSignal);
        in(Application);
    }

    void OnRegister() override;
    void OnRemove() override;

    std::shared_ptr<sound::SettingsModel> Settings;
    std::shared_ptr<facilities::ResetProgressSignal> ResetProgressSignal;
    std::shared_ptr<engine::core::Application> Application;

private:
    // Each opening: the controls show the settings, the question is hidden.
    void Open();
    void OnMusicVolume(float volume);
    void OnSoundVolume(float volume);
    void OnMute();
    void OnReset();
    void OnCancelReset();
    void OnConfirmReset();
    void OnQuit();
    void OnHidden();
    void ShowMute();

    bool _resetting = false;
};

}  // namespace game::windows
