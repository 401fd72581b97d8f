/*
 * Adds voices into a mono block by stepping a fractional cursor through each clip and blending
 * neighbouring frames. Mix clears the block, has MixVoice add the voices one after another, and
 * clamps only at the end, so that samples of opposite sign can cancel first. The cursor and the
 * last gain stay in the voice, and the next block carries on from them.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoices.h"

namespace engine::audio {

namespace {

// The clip's frame as one mono sample: its channels averaged.
float FrameAt(const AudioClip& clip, size_t frame) {
    const int channels = clip.Channels();
    const float* samples = clip.Samples().data() + frame * static_cast<size_t>(channels);
    if (channels == 1) {
        return samples[0];
    }
    float sum = 0.0f;
    for (int channel = 0; channel < channels; ++channel) {
        sum += samples[channel];
    }
    return sum / static_cast<float>(channels);
}

void MixVoice(AudioSource::Voice& voice, std::span<float> out, int frequency) {
    const AudioClip& clip = *voice.clip;
    const size_t frames = clip.SampleFrames();
    const double rate = clip.Frequency();
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 in a 22050 Hz mix steps by 2.
    const double step = voice.pitch * rate / frequency;
    const float target = voice.volume * voice.gain;
    if (frames == 0 || step <= 0.0) {
        return;
    }
    // The end, and for a loop where it wraps to, in whole frames of the clip.
    double end = static_cast<double>(frames);
    if (voice.end > 0.0f) {
        end = std::min(end, std::round(voice.end * rate));
    }
    // Held at least one frame before the end, so a loop start set beyond it still leaves a frame
    // to repeat.
    const double loopStart =
        std::clamp(std::round(voice.loopStart * rate), 0.0, std::max(end - 1.0, 0.0));
    const float from = voice.mixedGain < 0.0f ? target : voice.mixedGain;
    // Gliding from 0 to 1 over 4 samples gives 0, 0.25, 0.5 and 0.75; the next block then starts
    // at 1.
    const float slope = (target - from) / static_cast<float>(out.size());
    double cursor = voice.cursor;
    for (size_t i = 0; i < out.size(); ++i) {
        if (cursor >= end) {
            if (!voice.loop || end - loopStart < 1.0) {
                voice.playing = false;
                break;
            }
            // Keeps the overshoot, so the loop does not drift: with a loop from 10 to 20, a cursor
            // of 21.5 goes on at 11.5.
            cursor = loopStart + std::fmod(cursor - loopStart, end - loopStart);
        }
        const size_t index = static_cast<size_t>(cursor);
        const float fraction = static_cast<float>(cursor - static_cast<double>(index));
        size_t next = index + 1;
        // The last frame blends into the loop's first one, or into itself when the voice does not
        // loop.
        if (static_cast<double>(next) >= end) {
            next = voice.loop ? static_cast<size_t>(loopStart) : index;
        }
        const float a = FrameAt(clip, index);
        const float b = FrameAt(clip, std::min(next, frames - 1));
        out[i] += (a + (b - a) * fraction) * (from + slope * static_cast<float>(i));
        cursor += step;
    }
    voice.cursor = cursor;
    voice.mixedGain = target;
}

}  // namespace

void AudioMixer::Mix(AudioVoices& voices, std::span<float> out, int frequency) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (frequency <= 0 || out.empty()) {
        return;
    }
    voices.ForEachLive([&](AudioSource::Voice& voice) {
        if (voice.playing && !voice.paused && voice.clip) {
            MixVoice(voice, out, frequency);
        }
    });
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

}  // namespace engine::audio
