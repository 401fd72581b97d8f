/*
 * Forwards the calls on a handle to the voice it names, looked up anew through Live each time.
 * Setters only write fields of the shared Voice; the mixer reads them when it next mixes, moves
 * the cursor and clears the playing flag at the end. The position is kept in clip frames and
 * becomes seconds through the clip's own frequency.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoices.h"

namespace engine::audio {

// The lock fails once the AudioVoices is destroyed, and Find turns down a released or reused slot.
// The result points into a vector that Create may grow, so use it at once and do not store it.
AudioSource::Voice* AudioSource::Live() const {
    const std::shared_ptr<AudioVoices*> voices = _voices.lock();
    return voices ? (*voices)->Find(*this) : nullptr;
}

bool AudioSource::IsAttached() const {
    return Live() != nullptr;
}

std::shared_ptr<const AudioClip> AudioSource::GetClip() const {
    const Voice* voice = Live();
    return voice ? voice->clip : nullptr;
}

// Leaves the cursor and the playing flag alone: a clip swapped in during play goes on from the
// same frame number, and if it is shorter the mixer wraps or stops there.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (Voice* voice = Live()) {
        voice->clip = std::move(clip);
    }
}

float AudioSource::GetVolume() const {
    const Voice* voice = Live();
    // A fresh Voice supplies the fallback, so it follows the initialiser in the header.
    return voice ? voice->volume : Voice{}.volume;
}

void AudioSource::SetVolume(float volume) {
    if (Voice* voice = Live()) {
        voice->volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

float AudioSource::GetPitch() const {
    const Voice* voice = Live();
    return voice ? voice->pitch : Voice{}.pitch;
}

void AudioSource::SetPitch(float pitch) {
    if (Voice* voice = Live()) {
        // Not clamped; it scales the mixer's step, so 2 plays the clip in half the time, an octave
        // higher.
        voice->pitch = pitch;
    }
}

bool AudioSource::GetLoop() const {
    const Voice* voice = Live();
    return voice != nullptr && voice->loop;
}

void AudioSource::SetLoop(bool loop) {
    if (Voice* voice = Live()) {
        voice->loop = loop;
    }
}

int AudioSource::GetPriority() const {
    const Voice* voice = Live();
    return voice ? voice->priority : Voice{}.priority;
}

void AudioSource::SetPriority(int priority) {
    if (Voice* voice = Live()) {
        voice->priority = std::clamp(priority, 0, 256);
    }
}

math::Vector3 AudioSource::GetPosition() const {
    const Voice* voice = Live();
    return voice ? voice->position : math::Vector3(0.0f);
}

void AudioSource::SetPosition(const math::Vector3& position) {
    if (Voice* voice = Live()) {
        voice->position = position;
    }
}

float AudioSource::GetGain() const {
    const Voice* voice = Live();
    return voice ? voice->gain : Voice{}.gain;
}

float AudioSource::GetTime() const {
    const Voice* voice = Live();
    // An empty clip can have a frequency of 0, which must not reach the division below.
    if (voice == nullptr || !voice->clip || voice->clip->Frequency() <= 0) {
        return 0.0f;
    }
    return static_cast<float>(voice->cursor / voice->clip->Frequency());
}

void AudioSource::SetTime(float seconds) {
    Voice* voice = Live();
    if (voice != nullptr && voice->clip) {
        // Rounds to the nearest frame, so 0.5 seconds at 22050 Hz is frame 11025; SetTimeSamples
        // does the clamping.
        SetTimeSamples(static_cast<int>(std::lround(seconds * voice->clip->Frequency())));
    }
}

int AudioSource::GetTimeSamples() const {
    const Voice* voice = Live();
    return voice ? static_cast<int>(voice->cursor) : 0;
}

void AudioSource::SetTimeSamples(int frames) {
    Voice* voice = Live();
    if (voice != nullptr && voice->clip) {
        // The frame count itself is allowed, one past the last frame: the mixer then wraps or
        // stops when it next reaches the voice.
        voice->cursor = std::clamp(static_cast<double>(frames), 0.0,
                                   static_cast<double>(voice->clip->SampleFrames()));
    }
}

// Also restarts a voice that is already playing. Without a clip the flag is still set, and the
// mixer skips the voice until it gets one.
void AudioSource::Play() {
    if (Voice* voice = Live()) {
        voice->playing = true;
        voice->paused = false;
        voice->cursor = 0.0;
    }
}

void AudioSource::Pause() {
    if (Voice* voice = Live(); voice != nullptr && voice->playing) {
        voice->paused = true;
    }
}

void AudioSource::UnPause() {
    if (Voice* voice = Live()) {
        voice->paused = false;
    }
}

// The cursor stays, so GetTime still tells where the voice stopped.
void AudioSource::Stop() {
    if (Voice* voice = Live()) {
        voice->playing = false;
        voice->paused = false;
    }
}

bool AudioSource::IsPlaying() const {
    const Voice* voice = Live();
    return voice != nullptr && voice->playing && !voice->paused;
}

}  // namespace engine::audio
