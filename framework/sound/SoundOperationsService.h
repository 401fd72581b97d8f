#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioVoices.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "framework/api/camera/ICameraManager.h"
#include "framework/api/providers/IFrameRoutineProvider.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/sound/SoundLibrary.h"
#include "ioc/Injector.h"

namespace framework::sound {

// Plays the library's sounds and music on the engine's voices, mixed to the sound device once a
// frame. Two channels, sound and music, each under the master volume and with its own volume
// and mute. A sound placed in the world (at a point, or following a transform) fades with its
// distance to the camera. When every voice is taken, a new sound takes the voice of the least
// important one playing, if it is at least as important, and is refused otherwise. Sounds that
// follow the game's time scale hold while game time stands still and count their delays and
// fades in game time; the others (music, the interface) run on unscaled time. Each sound that
// starts is traced as "sound" with its SafeName.
class SoundOperationsService final : public api::sound::ISoundOperationsService {
public:
    SoundOperationsService() = default;
    ~SoundOperationsService() override;
    SoundOperationsService(const SoundOperationsService&) = delete;
    SoundOperationsService& operator=(const SoundOperationsService&) = delete;

    void Inject(ioc::Injector& in) {
        in(Library);
        in(RoutineProvider);
        in(CameraManager);
        in(Random);
        in(Trace);
    }
    // Opens the sound device and starts the frame routine.
    void PostConstruct();

    AudioSource PlayMusic(api::sound::SoundEnumValue track) override;
    AudioSource PlayMusic(MusicPtr track) override;
    void PauseMusic() override;
    void StopMusic() override;
    AudioSource CrossfadeMusic(api::sound::SoundEnumValue track, float time) override;
    AudioSource CrossfadeMusic(int track, float time) override;
    AudioSource CrossfadeMusic(MusicPtr track, float time) override;
    AudioSource FadeMusicIn(api::sound::SoundEnumValue track, float time,
                            bool playFromStartPoint) override;
    AudioSource FadeMusicIn(int track, float time, bool playFromStartPoint) override;
    AudioSource FadeMusicIn(MusicPtr track, float time, bool playFromStartPoint) override;
    void SetMusicPlaybackPosition(float time) override;
    void SetMusicPlaybackPosition(int samples) override;
    void StopAllSounds() override;
    void StopSoundLoopAll(bool stopInstantly) override;
    void StopSound(api::sound::SoundEnumValue sound, TransformRef trans) override;
    void StopSound(int soundIndex, TransformRef transform) override;
    void StopSound(SoundPtr soundFileObject, TransformRef transform) override;
    void StopSoundLoop(api::sound::SoundEnumValue sound, bool stopInstantly) override;
    void StopSoundLoop(api::sound::SoundEnumValue sound, TransformRef trans,
                       bool stopInstantly) override;
    void StopSoundLoop(int soundIndex, bool stopInstantly, TransformRef transform) override;
    void StopSoundLoop(SoundPtr soundFileObject, bool stopInstantly,
                       TransformRef transform) override;
    void StopMusic(api::sound::SoundEnumValue track) override;
    void StopMusic(int track) override;
    void StopMusic(MusicPtr track) override;
    AudioSource PlaySound(api::sound::SoundEnumValue sound, TransformRef trans) override;
    AudioSource PlaySound(api::sound::SoundEnumValue sound,
                          const engine::math::Vector3& position) override;
    AudioSource PlaySound(int soundIndex) override;
    AudioSource PlaySound(SoundPtr soundFileObject) override;
    AudioSource PlaySoundLoop(int soundIndex) override;
    AudioSource PlaySoundLoop(SoundPtr soundFileObject) override;
    // Volumes from 0 to 1, or in the int forms in percent; each applies at once.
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

    std::shared_ptr<SoundLibrary> Library;
    std::shared_ptr<api::providers::IFrameRoutineProvider> RoutineProvider;
    std::shared_ptr<api::camera::ICameraManager> CameraManager;
    std::shared_ptr<engine::core::Random> Random;
    std::shared_ptr<engine::core::Trace> Trace;

private:
    enum class Channel { Sound, Music };

    // A voice the service plays, and what it needs to drive it.
    struct Playing {
        AudioSource source;
        SoundPtr definition;
        Channel channel = Channel::Sound;
        // Its gain falls with its distance to the camera.
        bool placed = false;
        // Follows this transform while it lives; a loop whose transform went stops.
        TransformRef anchor;
        bool anchored = false;
        // Seconds left before it starts, and where in its clip it starts.
        float delay = 0.0f;
        float startTime = 0.0f;
        // The fade factor goes towards its target by rate per second.
        float fade = 1.0f;
        float fadeTarget = 1.0f;
        float fadeRate = 0.0f;
        bool stopWhenFaded = false;
        // Paused by the service while game time stands still.
        bool heldByTime = false;
    };
    struct Placement {
        bool placed = false;
        TransformRef anchor;
        engine::math::Vector3 position{0.0f};
    };

    engine::core::Routine Run();
    // One frame: delays, anchors, holds, fades and gains, then the time that passed is mixed
    // to the device.
    void Update();
    AudioSource Play(const SoundPtr& definition, Channel channel, bool loop,
                     const Placement& placement);
    AudioSource StartMusic(const MusicPtr& track, float fadeIn, bool fromStartPoint);
    void Begin(Playing& playing);
    // Frees a voice for a sound of this priority; false when every voice is more important.
    bool MakeRoom(int priority);
    void Refresh(Playing& playing);
    void FadeOut(Playing& playing, float seconds);
    void StopNow(const AudioSource& source);
    void StopLoops(const SoundPtr& definition, bool stopInstantly,
                   const engine::core::Transform* anchor, bool any);
    Playing* Find(const AudioSource& source);
    float ChannelVolume(Channel channel) const;
    float DistanceFactor(const engine::math::Vector3& position) const;
    SoundPtr SoundOf(const api::sound::SoundEnumValue& sound) const;
    SoundPtr SoundOf(int index) const;
    MusicPtr MusicOf(const api::sound::SoundEnumValue& track) const;
    MusicPtr MusicOf(int index) const;

    engine::core::Time* _time = nullptr;
    engine::audio::AudioVoices _voices;
    std::unique_ptr<engine::audio::AudioOutput> _output;
    std::vector<Playing> _playing;
    // Reused lists of handles, so that a frame's stops and ends allocate nothing once warm.
    std::vector<AudioSource> _finishedScratch;
    std::vector<AudioSource> _loopScratch;
    AudioSource _music;
    engine::core::RoutineHandle _routine;
    engine::math::Vector3 _listener{0.0f};
    bool _hasListener = false;
    float _masterVolume = 1.0f;
    float _soundVolume = 1.0f;
    float _musicVolume = 1.0f;
    bool _masterMute = false;
    bool _soundMute = false;
    bool _musicMute = false;
};

}  // namespace framework::sound
