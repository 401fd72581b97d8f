/*
 * Keeps three copies of each sound setting in step: the member, the stored preference and the
 * sound service. Start-up flows from preferences to service, while each setter writes the member,
 * then the preference, then the service.
 */
#include "game/sound/SettingsModel.h"

#include <algorithm>
#include <cmath>

namespace game::sound {

namespace {

// NaN and infinities become full volume, since clamp cannot repair a NaN; finite values are
// clamped, so 1.5 gives 1 and -0.2 gives 0.
float Volume(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void SettingsModel::PostConstruct() {
    _musicVolume = Volume(Prefs->GetFloat(MusicVolumeKey, 1.0f));
    _soundVolume = Volume(Prefs->GetFloat(SoundVolumeKey, 1.0f));
    _mute = Prefs->GetInt(MuteKey, 0) != 0;
    Sounds->SetMusicVolume(_musicVolume);
    Sounds->SetSoundVolume(_soundVolume);
    Sounds->SetMasterChannelMute(_mute);
}

void SettingsModel::SetMusicVolume(float volume) {
    _musicVolume = Volume(volume);
    Prefs->SetFloat(MusicVolumeKey, _musicVolume);
    Sounds->SetMusicVolume(_musicVolume);
}

void SettingsModel::SetSoundVolume(float volume) {
    _soundVolume = Volume(volume);
    Prefs->SetFloat(SoundVolumeKey, _soundVolume);
    Sounds->SetSoundVolume(_soundVolume);
}

void SettingsModel::SetMute(bool mute) {
    _mute = mute;
    Prefs->SetInt(MuteKey, mute ? 1 : 0);
    Sounds->SetMasterChannelMute(mute);
}

void SettingsModel::Save() {
    Prefs->Save();
}

}  // namespace game::sound
