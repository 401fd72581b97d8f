/*
 * Declares a do-nothing implementation of the sound contract that can be used wherever an
 * ISoundOperationsService is expected. It overrides each pure virtual function, which is what
 * makes the class concrete; a pure virtual function added to the interface has to be added here
 * too before the class can be created again. It has no data members of its own, so calls need no
 * set-up and no order.
 */
#pragma once

#include "framework/api/sound/ISoundOperationsService.h"

namespace framework::api::sound {

// Plays nothing: every operation warns, and those that answer a source answer a new, unattached
// one, so callers may use the result without checking it.
class NullSoundOperationsService final : public ISoundOperationsService {
public:
    // AudioSource, MusicPtr, SoundPtr and TransformRef are the aliases inherited from the
    // interface. Marking each overload override turns a signature that drifts from the interface
    // into a compile error instead of a separate function.
    AudioSource PlayMusic(SoundEnumValue track) override;
    AudioSource PlayMusic(MusicPtr track) override;
    void PauseMusic() override;
    void StopMusic() override;
    AudioSource CrossfadeMusic(SoundEnumValue track, float time) override;
    AudioSource CrossfadeMusic(int track, float time) override;
    AudioSource CrossfadeMusic(MusicPtr track, float time) override;
    AudioSource FadeMusicIn(SoundEnumValue track, float time, bool playFromStartPoint) override;
    AudioSource FadeMusicIn(int track, float time, bool playFromStartPoint) override;
    AudioSource FadeMusicIn(MusicPtr track, float time, bool playFromStartPoint) override;
    void SetMusicPlaybackPosition(float time) override;
    void SetMusicPlaybackPosition(int samples) override;
    void StopAllSounds() override;
    void StopSoundLoopAll(bool stopInstantly) override;
    void StopSound(SoundEnumValue sound, TransformRef trans) override;
    void StopSound(int soundIndex, TransformRef transform) override;
    void StopSound(SoundPtr soundFileObject, TransformRef transform) override;
    void StopSoundLoop(SoundEnumValue sound, bool stopInstantly) override;
    // Keeps the interface's order of transform before flag, which the number and definition
    // overloads reverse.
    void StopSoundLoop(SoundEnumValue sound, TransformRef trans, bool stopInstantly) override;
    void StopSoundLoop(int soundIndex, bool stopInstantly, TransformRef transform) override;
    void StopSoundLoop(SoundPtr soundFileObject, bool stopInstantly,
                       TransformRef transform) override;
    void StopMusic(SoundEnumValue track) override;
    void StopMusic(int track) override;
    void StopMusic(MusicPtr track) override;
    AudioSource PlaySound(SoundEnumValue sound, TransformRef trans) override;
    AudioSource PlaySound(SoundEnumValue sound, const engine::math::Vector3& position) override;
    AudioSource PlaySound(int soundIndex) override;
    AudioSource PlaySound(SoundPtr soundFileObject) override;
    AudioSource PlaySoundLoop(int soundIndex) override;
    AudioSource PlaySoundLoop(SoundPtr soundFileObject) override;
    void SetMasterVolume(float volume) override;
    // The float and int variants stay separate even though both only warn, since each overrides
    // its own pure virtual function.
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
