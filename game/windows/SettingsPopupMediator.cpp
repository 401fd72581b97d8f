/*
 * Moves values between the window's controls and the settings model. Each enabling loads the
 * controls from the model; after that a control writes to the model first and its label is then
 * read back from there. A confirmed reset takes two steps: the button sets a flag and hides the
 * window, and the hide-complete event saves and then acts on the flag. Controls missing from the
 * scene are skipped.
 */
#include "game/windows/SettingsPopupMediator.h"

#include <cmath>
#include <string>

namespace game::windows {

namespace {

// Rounds to the nearest whole percent: 0.456 gives 45.6 and so "46%", where the cast alone would
// cut it to 45.
std::string Percent(float volume) {
    return std::to_string(static_cast<int>(std::lround(volume * 100.0f))) + "%";
}

void SetText(const engine::core::Ref<engine::ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

// Adding and removing share this helper because a listener is removed by the same mediator and
// method it was added with.
template <class Method>
void Listen(const engine::core::Ref<engine::ui::Button>& button, SettingsPopupMediator* mediator,
            Method method, bool listen) {
    if (!button) {
        return;
    }
    if (listen) {
        button->OnClick().Add(mediator, method);
    } else {
        button->OnClick().Remove(mediator, method);
    }
}

}  // namespace

void SettingsPopupMediator::OnRegister() {
    if (View->musicSlider) {
        View->musicSlider->OnValueChanged().Add(this, &SettingsPopupMediator::OnMusicVolume);
    }
    if (View->soundSlider) {
        View->soundSlider->OnValueChanged().Add(this, &SettingsPopupMediator::OnSoundVolume);
    }
    Listen(View->muteButton, this, &SettingsPopupMediator::OnMute, true);
    Listen(View->resetButton, this, &SettingsPopupMediator::OnReset, true);
    Listen(View->cancelResetButton, this, &SettingsPopupMediator::OnCancelReset, true);
    Listen(View->confirmResetButton, this, &SettingsPopupMediator::OnConfirmReset, true);
    Listen(View->quitButton, this, &SettingsPopupMediator::OnQuit, true);
    View->OnEnableAction().Add(this, &SettingsPopupMediator::Open);
    View->CompleteHideEvent().Add(this, &SettingsPopupMediator::OnHidden);
    // The view registers on its first frame, after its first enabling.
    Open();
}

// Mirrors OnRegister: a listener added there needs its removal here.
void SettingsPopupMediator::OnRemove() {
    if (View->musicSlider) {
        View->musicSlider->OnValueChanged().Remove(this, &SettingsPopupMediator::OnMusicVolume);
    }
    if (View->soundSlider) {
        View->soundSlider->OnValueChanged().Remove(this, &SettingsPopupMediator::OnSoundVolume);
    }
    Listen(View->muteButton, this, &SettingsPopupMediator::OnMute, false);
    Listen(View->resetButton, this, &SettingsPopupMediator::OnReset, false);
    Listen(View->cancelResetButton, this, &SettingsPopupMediator::OnCancelReset, false);
    Listen(View->confirmResetButton, this, &SettingsPopupMediator::OnConfirmReset, false);
    Listen(View->quitButton, this, &SettingsPopupMediator::OnQuit, false);
    View->OnEnableAction().Remove(this, &SettingsPopupMediator::Open);
    View->CompleteHideEvent().Remove(this, &SettingsPopupMediator::OnHidden);
}

void SettingsPopupMediator::Open() {
    // A flag left from an earlier confirmation must not turn a plain close into a reset.
    _resetting = false;
    if (View->musicSlider) {
        // Set without notifying, or loading the value would call OnMusicVolume and write it back
        // to the model. The labels are therefore filled by hand below.
        View->musicSlider->SetValueWithoutNotify(Settings->MusicVolume());
    }
    if (View->soundSlider) {
        View->soundSlider->SetValueWithoutNotify(Settings->SoundVolume());
    }
    SetText(View->musicValueText, Percent(Settings->MusicVolume()));
    SetText(View->soundValueText, Percent(Settings->SoundVolume()));
    ShowMute();
    OnCancelReset();
}

void SettingsPopupMediator::OnMusicVolume(float volume) {
    Settings->SetMusicVolume(volume);
    // The label shows what the model holds after the change, not the raw slider value.
    SetText(View->musicValueText, Percent(Settings->MusicVolume()));
}

void SettingsPopupMediator::OnSoundVolume(float volume) {
    Settings->SetSoundVolume(volume);
    SetText(View->soundValueText, Percent(Settings->SoundVolume()));
}

void SettingsPopupMediator::OnMute() {
    Settings->SetMute(!Settings->Mute());
    ShowMute();
}

void SettingsPopupMediator::ShowMute() {
    SetText(View->muteText, Settings->Mute() ? View->muteOnText : View->muteOffText);
}

void SettingsPopupMediator::OnReset() {
    if (View->confirmPanel) {
        View->confirmPanel->SetActive(true);
    }
}

void SettingsPopupMediator::OnCancelReset() {
    if (View->confirmPanel) {
        View->confirmPanel->SetActive(false);
    }
}

void SettingsPopupMediator::OnConfirmReset() {
    // The window goes first: the game starts over once nothing of it is left open.
    _resetting = true;
    View->Hide();
}

void SettingsPopupMediator::OnHidden() {
    Settings->Save();
    if (_resetting) {
        // Cleared before the dispatch, so one confirmation starts one reset. The settings are
        // already saved by then.
        _resetting = false;
        ResetProgressSignal->Dispatch();
    }
}

void SettingsPopupMediator::OnQuit() {
    // Saved here because quitting does not wait for the hide event that otherwise saves.
    Settings->Save();
    Application->Quit();
}

}  // namespace game::windows
