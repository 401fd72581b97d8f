/*
 * Declares the operations as pure virtual functions, so callers depend on this class alone and an
 * implementation must supply every overload before it can be created. A caller wraps its own
 * enumeration member with SoundEnumValue::Of, or passes an int or a shared definition, and the
 * argument type picks the overload. Play, crossfade and fade-in calls hand back an AudioSource by
 * value, while stop, volume and mute calls return nothing.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "framework/api/sound/SoundEnumValue.h"
#include "framework/api/sound/SoundFileMusicObject.h"
#include "framework/api/sound/SoundFileObject.h"

namespace framework::api::sound {

// Plays music tracks and sounds, addressed by a caller's enumeration, by number or by their
// definition, and sets the channel volumes. The play operations answer the source that plays,
// a handle of the engine's voices that is never null: a source that plays nothing is simply
// unattached.
class ISoundOperationsService {
public:
    using AudioSource = engine::audio::AudioSource;
    using SoundPtr = std::shared_ptr<const SoundFileObject>;
    using MusicPtr = std::shared_ptr<const SoundFileMusicObject>;
    using TransformRef = engine::core::Ref<engine::core::Transform>;

    // Lets an implementation be destroyed through a pointer to this interface with its own
    // destructor running.
    virtual ~ISoundOperationsService() = default;

    // Takes a member of any enumeration; unlike the crossfade and fade-in groups, this one has no
    // overload for a number.
    virtual AudioSource PlayMusic(SoundEnumValue track) = 0;
    virtual AudioSource PlayMusic(MusicPtr track) = 0;
    virtual void PauseMusic() = 0;
    virtual void StopMusic() = 0;
    virtual AudioSource CrossfadeMusic(SoundEnumValue track, float time) = 0;
    virtual AudioSource CrossfadeMusic(int track, float time) = 0;
    virtual AudioSource CrossfadeMusic(MusicPtr track, float time) = 0;
    virtual AudioSource FadeMusicIn(SoundEnumValue track, float time, bool playFromStartPoint) = 0;
    virtual AudioSource FadeMusicIn(int track, float time, bool playFromStartPoint) = 0;
    virtual AudioSource FadeMusicIn(MusicPtr track, float time, bool playFromStartPoint) = 0;
    virtual void SetMusicPlaybackPosition(float time) = 0;
    // An int argument means samples and a float means time, so the argument's type alone changes
    // the unit; a double literal such as 1.5 fits both equally and does not compile.
    virtual void SetMusicPlaybackPosition(int samples) = 0;
    virtual void StopAllSounds() = 0;
    virtual void StopSoundLoopAll(bool stopInstantly) = 0;
    virtual void StopSound(SoundEnumValue sound, TransformRef trans) = 0;
    virtual void StopSound(int soundIndex, TransformRef transform) = 0;
    virtual void StopSound(SoundPtr soundFileObject, TransformRef transform) = 0;
    virtual void StopSoundLoop(SoundEnumValue sound, bool stopInstantly) = 0;
    virtual void StopSoundLoop(SoundEnumValue sound, TransformRef trans, bool stopInstantly) = 0;
    // The flag comes before the transform here and in the definition overload, but after it in the
    // enumeration overload.
    virtual void StopSoundLoop(int soundIndex, bool stopInstantly, TransformRef transform) = 0;
    virtual void StopSoundLoop(SoundPtr soundFileObject, bool stopInstantly,
                               TransformRef transform) = 0;
    virtual void StopMusic(SoundEnumValue track) = 0;
    virtual void StopMusic(int track) = 0;
    virtual void StopMusic(MusicPtr track) = 0;
    virtual AudioSource PlaySound(SoundEnumValue sound, TransformRef trans) = 0;
    virtual AudioSource PlaySound(SoundEnumValue sound, const engine::math::Vector3& position) = 0;
    virtual AudioSource PlaySound(int soundIndex) = 0;
    virtual AudioSource PlaySound(SoundPtr soundFileObject) = 0;
    virtual AudioSource PlaySoundLoop(int soundIndex) = 0;
    virtual AudioSource PlaySoundLoop(SoundPtr soundFileObject) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // SetMasterVolume(1) selects this overload and SetMasterVolume(1.0f) the float one, so the
    // suffix matters; the sound and music pairs behave alike.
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
