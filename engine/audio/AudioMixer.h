#pragma once

#include <span>

namespace engine::audio {

class AudioVoices;

// Mixes the playing voices of a voice table into one mono block at the output's rate: each
// voice's clip resampled by its pitch, at its volume times gain (a change of gain glides over
// the block, so it does not click), looping between its loop points or stopping at its end.
// Mixing advances the voices; a voice that reaches its end stops playing.
class AudioMixer {
public:
    // Overwrites out with the mix, kept within -1 to 1.
    static void Mix(AudioVoices& voices, std::span<float> out, int frequency);
};

}  // namespace engine::audio
