#pragma once

#include <memory>
#include <string>

#include "engine/core/Prefs.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "ioc/Injector.h"

namespace game::sound {

// The player's sound settings: the music and sound volumes (0 to 1) and the mute, kept in the
// preferences and applied to the sound service as they change and when the game starts.
class SettingsModel {
public:
    static constexpr const char* MusicVolumeKey = "settings_music_volume";
    static constexpr const char* SoundVolumeKey = "settings_sound_volume";
    static constexpr const char* MuteKey = "settings_mute";

    void Inject(ioc::Injector& in) {
        in(Prefs);
        in(Sounds);
    }
    // Reads the preferences (a value outside 0 to 1 is brought inside) and applies them.
    void PostConstruct();

    float MusicVolume() const { return _musicVolume; }
    float SoundVolume() const { return _soundVolume; }
    bool Mute() const { return _mute; }
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void SetMute(bool mute);
    // Writes the preferences file now rather than at quit, so the settings survive a crash.
    void Save();

    std::shared_ptr<engine::core::Prefs> Prefs;
    std::shared_ptr<framework::api::sound::ISoundOperationsService> Sounds;

private:
    float _musicVolume = 1.0f;
    float _soundVolume = 1.0f;
    bool _mute = false;
};

}  // namespace game::sound
