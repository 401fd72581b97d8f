#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "framework/api/sound/AudioSource.h"
#include "framework/api/sound/SoundEnumValue.h"

namespace framework::api::sound {

// Authored sound and music definitions; the sound data assets define them.
class SoundFileObject;
class SoundFileMusicObject;

// Plays music tracks and sounds, addressed by a caller's enumeration, by number or by their
// definition, and sets the channel volumes. The play operations answer the source that plays.
class ISoundOperationsService {
public:
    using AudioSourcePtr = std::shared_ptr<AudioSource>;
    using SoundPtr = std::shared_ptr<const SoundFileObject>;
    using MusicPtr = std::shared_ptr<const SoundFileMusicObject>;
    using TransformRef = engine::core::Ref<engine::core::Transform>;

    virtual ~ISoundOperationsService() = default;

    virtual AudioSourcePtr PlayMusic(SoundEnumValue track) = 0;
    virtual AudioSourcePtr PlayMusic(MusicPtr track) = 0;
    virtual void PauseMusic() = 0;
    virtual void StopMusic() = 0;
    virtual AudioSourcePtr CrossfadeMusic(SoundEnumValue track, float time) = 0;
    virtual AudioSourcePtr CrossfadeMusic(int track, float time) = 0;
    virtual AudioSourcePtr CrossfadeMusic(MusicPtr track, float time) = 0;
    virtual AudioSourcePtr FadeMusicIn(SoundEnumValue track, float time,
                                       bool playFromStartPoint) = 0;
    virtual AudioSourcePtr FadeMusicIn(int track, float time, bool playFromStartPoint) = 0;
    virtual AudioSourcePtr FadeMusicIn(MusicPtr track, float time, bool playFromStartPoint) = 0;
    virtual void SetMusicPlaybackPosition(float time) = 0;
    virtual void SetMusicPlaybackPosition(int samples) = 0;
    virtual void StopAllSounds() = 0;
    virtual void StopSoundLoopAll(bool stopInstantly) = 0;
    virtual void StopSound(SoundEnumValue sound, TransformRef trans) = 0;
    virtual void StopSound(int soundIndex, TransformRef transform) = 0;
    virtual void StopSound(SoundPtr soundFileObject, TransformRef transform) = 0;
    virtual void StopSoundLoop(SoundEnumValue sound, bool stopInstantly) = 0;
    virtual void StopSoundLoop(SoundEnumValue sound, TransformRef trans, bool stopInstantly) = 0;
    virtual void StopSoundLoop(int soundIndex, bool stopInstantly, TransformRef transform) = 0;
    virtual void StopSoundLoop(SoundPtr soundFileObject, bool stopInstantly,
                               TransformRef transform) = 0;
    virtual void StopMusic(SoundEnumValue track) = 0;
    virtual void StopMusic(int track) = 0;
    virtual void StopMusic(MusicPtr track) = 0;
    virtual AudioSourcePtr PlaySound(SoundEnumValue sound, TransformRef trans) = 0;
    virtual AudioSourcePtr PlaySound(SoundEnumValue sound,
                                     const engine::math::Vector3& position) = 0;
    virtual AudioSourcePtr PlaySound(int soundIndex) = 0;
    virtual AudioSourcePtr PlaySound(SoundPtr soundFileObject) = 0;
    virtual AudioSourcePtr PlaySoundLoop(int soundIndex) = 0;
    virtual AudioSourcePtr PlaySoundLoop(SoundPtr soundFileObject) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetMasterVolume(int volume) = 0;
    virtual void SetMasterChannelMute(bool mute) = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetSoundVolume(int volume) = 0;
    virtual void SetSoundChannelMute(bool mute) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetMusicVolume(int volume) = 0;
    virtual void SetMusicChannelMute(bool mute) = 0;
    virtual void ApplyVolumeGlobal() = 0;
    virtual void ApplySoundVolume() = 0;
    virtual void ApplyMusicVolume() = 0;
};

}  // namespace framework::api::sound
