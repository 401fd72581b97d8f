#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/math/Math.h"

namespace engine::audio {

class AudioClip;
class AudioVoices;

// A handle to one voice of a sound service's AudioVoices: the clip it plays and how. Copies
// name the same voice. A default-made handle, one whose voice was released and one whose voices
// are gone are unattached: setters do nothing and getters answer the defaults, so a caller may
// use any handle without checking it.
class AudioSource {
public:
    // Everything a voice is set to.
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        // 0 most important, 256 least.
        int priority = 128;
        math::Vector3 position{0.0f};
        bool playing = false;
        bool paused = false;
        // The playing service's share of the loudness (channel volume, fade, distance to the
        // listener): the mixer plays volume times gain.
        float gain = 1.0f;
        // Seconds into the clip: a looping voice wraps from end back to loopStart, another one
        // stops at end; an end of 0 is the clip's end.
        float loopStart = 0.0f;
        float end = 0.0f;
        // Where the mixer is, in sample frames of the clip, and the gain it mixed last (below 0
        // before the first mix, so a voice starts at its gain rather than sliding up to it).
        double cursor = 0.0;
        float mixedGain = -1.0f;
    };

    AudioSource() = default;

    bool IsAttached() const;
    // Whether both name the same voice (two unattached handles made by default are equal).
    friend bool operator==(const AudioSource& a, const AudioSource& b) {
        return !a._voices.owner_before(b._voices) && !b._voices.owner_before(a._voices) &&
               a._slot == b._slot && a._generation == b._generation;
    }

    std::shared_ptr<const AudioClip> GetClip() const;
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float GetVolume() const;
    // Clamped to 0-1.
    void SetVolume(float volume);
    float GetPitch() const;
    void SetPitch(float pitch);
    bool GetLoop() const;
    void SetLoop(bool loop);
    int GetPriority() const;
    // Clamped to 0-256.
    void SetPriority(int priority);
    math::Vector3 GetPosition() const;
    void SetPosition(const math::Vector3& position);
    // The gain the playing service gives the voice; 1 for an unattached source.
    float GetGain() const;
    // Seconds into the clip, where the voice plays.
    float GetTime() const;
    void SetTime(float seconds);
    // The same in sample frames of the clip.
    int GetTimeSamples() const;
    void SetTimeSamples(int frames);

    // Plays the clip from its start.
    void Play();
    // Holds the voice where it is; Play or UnPause goes on.
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;

private:
    friend class AudioVoices;

    AudioSource(std::weak_ptr<AudioVoices*> voices, uint32_t slot, uint32_t generation)
        : _voices(std::move(voices)), _slot(slot), _generation(generation) {}

    Voice* Live() const;

    std::weak_ptr<AudioVoices*> _voices;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine::audio
