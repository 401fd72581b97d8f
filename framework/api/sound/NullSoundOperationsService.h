#pragma once

#include "framework/api/sound/ISoundOperationsService.h"

namespace framework::api::sound {

// Plays nothing: every operation warns, and those that answer a source answer a new, unattached
// one, so callers may use the result without checking it.
class NullSoundOperationsService final : public ISoundOperationsService {
public:
    AudioSourcePtr PlayMusic(SoundEnumValue track) override;
    AudioSourcePtr PlayMusic(MusicPtr track) override;
    void PauseMusic() override;
    void StopMusic() override;
    AudioSourcePtr CrossfadeMusic(SoundEnumValue track, float time) override;
    AudioSourcePtr CrossfadeMusic(int track, float time) override;
    AudioSourcePtr CrossfadeMusic(MusicPtr track, float time) override;
    AudioSourcePtr FadeMusicIn(SoundEnumValue track, float time, bool playFromStartPoint) override;
    AudioSourcePtr FadeMusicIn(int track, float time, bool playFromStartPoint) override;
    AudioSourcePtr FadeMusicIn(MusicPtr track, float time, bool playFromStartPoint) override;
    void SetMusicPlaybackPosition(float time) override;
    void SetMusicPlaybackPosition(int samples) override;
    void StopAllSounds() override;
    void StopSoundLoopAll(bool stopInstantly) override;
    void StopSound(SoundEnumValue sound, TransformRef trans) override;
    void StopSound(int soundIndex, TransformRef transform) override;
    void StopSound(SoundPtr soundFileObject, TransformRef transform) override;
    void StopSoundLoop(SoundEnumValue sound, bool stopInstantly) override;
    void StopSoundLoop(SoundEnumValue sound, TransformRef trans, bool stopInstantly) override;
    void StopSoundLoop(int soundIndex, bool stopInstantly, TransformRef transform) override;
    void StopSoundLoop(SoundPtr soundFileObject, bool stopInstantly,
                       TransformRef transform) override;
    void StopMusic(SoundEnumValue track) override;
    void StopMusic(int track) override;
    void StopMusic(MusicPtr track) override;
    AudioSourcePtr PlaySound(SoundEnumValue sound, TransformRef trans) override;
    AudioSourcePtr PlaySound(SoundEnumValue sound, const engine::math::Vector3& position) override;
    AudioSourcePtr PlaySound(int soundIndex) override;
    AudioSourcePtr PlaySound(SoundPtr soundFileObject) override;
    AudioSourcePtr PlaySoundLoop(int soundIndex) override;
    AudioSourcePtr PlaySoundLoop(SoundPtr soundFileObject) override;
    void SetMasterVolume(float volume) override;
    void SetMasterVolume(int volume) override;
    void SetMasterChannelMute(bool mute) override;
    void SetSoundVolume(float volume) override;
    void SetSoundVolume(int volume) override;
    void SetSoundChannelMute(bool mute) override;
    void SetMusicVolume(float volume) override;
    void SetMusicVolume(int volume) override;
    void SetMusicChannelMute(bool mute) override;
    void ApplyVolumeGlobal() override;
    void ApplySoundVolume() override;
    void ApplyMusicVolume() override;
};

}  // namespace framework::api::sound
