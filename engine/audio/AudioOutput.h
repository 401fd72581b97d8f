#pragma once

#include <SDL.h>

#include <vector>

namespace engine::audio {

class AudioVoices;

// The sound device: the voices are mixed on the main thread, a block at a time, and queued to
// SDL's audio device (no callback of ours runs on the audio thread). Each frame mixes the time
// that passed, keeping between Latency and twice that queued, so a late frame does not starve
// the device and a fast one (a headless run) does not flood it. Without a device the voices
// still advance, silently.
class AudioOutput {
public:
    // Mono, at the rate of the game's clips, so most voices need no resampling.
    static constexpr int Frequency = 22050;
    // Seconds of sound queued ahead of the device, at the least.
    static constexpr double Latency = 0.08;
    // Sample frames mixed at a time: the block a callback of the device would ask for.
    static constexpr int BlockFrames = 512;

    // Opens the default output device; without one, says so in the log once.
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool IsOpen() const { return _device != 0; }

    // Mixes the next `seconds` of the voices (more when the device is short of sound) and
    // queues what the device has room for.
    void Advance(AudioVoices& voices, double seconds);

private:
    SDL_AudioDeviceID _device = 0;
    bool _ownsSubsystem = false;
    // Frames owed to the device, below one.
    double _owed = 0.0;
    std::vector<float> _block;
};

}  // namespace engine::audio
