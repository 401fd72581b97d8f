#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine::audio {

AudioOutput::AudioOutput() : _block(BlockFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        core::Log::Warning(std::string("No sound: the audio system cannot start (") +
                           SDL_GetError() + "); the game plays silently");
        return;
    }
    _ownsSubsystem = true;
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = BlockFrames;
    // Any difference from what we ask for is converted by SDL.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_device == 0) {
        core::Log::Warning(std::string("No sound: no audio device (") + SDL_GetError() +
                           "); the game plays silently");
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

AudioOutput::~AudioOutput() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
    if (_ownsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioOutput::Advance(AudioVoices& voices, double seconds) {
    _owed += std::max(seconds, 0.0) * Frequency;
    auto frames = static_cast<long>(std::floor(_owed));
    _owed -= static_cast<double>(frames);
    long queued = 0;
    const auto least = static_cast<long>(Latency * Frequency);
    if (_device != 0) {
        queued = static_cast<long>(SDL_GetQueuedAudioSize(_device) / sizeof(float));
        // After a stall, or at the start, the device gets its margin back at once.
        frames = std::max(frames, least - queued);
    }
    while (frames > 0) {
        const long count = std::min<long>(frames, BlockFrames);
        const std::span<float> block(_block.data(), static_cast<size_t>(count));
        AudioMixer::Mix(voices, block, Frequency);
        // What the device has no room for is dropped: the voices have moved on regardless.
        if (_device != 0 && queued <= 2 * least) {
            SDL_QueueAudio(_device, block.data(), static_cast<Uint32>(count * sizeof(float)));
            queued += count;
        }
        frames -= count;
    }
}

}  // namespace engine::audio
