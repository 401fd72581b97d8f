/*
 * Turns the bytes of a WAV file into a clip of interleaved float samples. LoadWav reads the file
 * into memory, lets SDL decode it, converts the sample format within one buffer and hands the
 * result to the constructor, which checks the layout. Rate and channel count pass through
 * unchanged, so resampling is left to whoever plays the clip.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include <SDL.h>

#include "engine/core/DataError.h"
#include "engine/core/FileIO.h"
#include "engine/core/Resources.h"

namespace engine::audio {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : _name(std::move(name)) {
    // A refused layout leaves frequency and channels at 0, the values Length and SampleFrames test
    // before they divide. With 2 channels, 6 samples make 3 frames, while 7 are refused.
    if (frequency > 0 && channels > 0 && samples.size() % static_cast<size_t>(channels) == 0) {
        _frequency = frequency;
        _channels = channels;
        _samples = std::move(samples);
    }
}

float AudioClip::Length() const {
    return _frequency > 0 ? static_cast<float>(SampleFrames()) / static_cast<float>(_frequency)
                          : 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& file,
                                                    std::string name) {
    // Clips are resource files and have their size limit; SDL decodes WAV without an audio
    // device, and the samples are converted to float in place.
    std::string wav;
    std::string error;
    if (!core::ReadFile(file.string(), core::Resources::MaxFileBytes, wav, error)) {
        throw core::DataError(file.string() + ": " + error);
    }
    SDL_AudioSpec layout{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 has SDL close the stream, even when decoding fails. The stream reads straight from
    // wav, which must stay alive until this call returns.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &layout,
                       &buffer, &length) == nullptr) {
        throw core::DataError(file.string() + ": not a readable WAV file (" + SDL_GetError() + ")");
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, layout.format, layout.channels, static_cast<int>(layout.freq),
                          AUDIO_F32SYS, layout.channels, static_cast<int>(layout.freq)) < 0) {
        SDL_FreeWAV(buffer);
        throw core::DataError(file.string() + ": its sample format cannot be read (" +
                              SDL_GetError() + ")");
    }
    convert.len = static_cast<int>(length);
    // SDL converts in place and needs len_mult times the input as working room: 1000 bytes of
    // 16-bit samples become 2000 bytes of float.
    std::vector<Uint8> bytes(static_cast<size_t>(length) * static_cast<size_t>(convert.len_mult));
    if (length > 0) {
        std::memcpy(bytes.data(), buffer, length);
    }
    SDL_FreeWAV(buffer);
    convert.buf = bytes.data();
    // Samples that are float already skip the conversion, so the converted length is filled in
    // here for the frame count below.
    if (convert.needed == 0) {
        convert.len_cvt = convert.len;
    } else if (SDL_ConvertAudio(&convert) < 0) {
        throw core::DataError(file.string() + ": its samples cannot be converted (" +
                              SDL_GetError() + ")");
    }
    const size_t frameBytes = sizeof(float) * layout.channels;
    // The division drops a trailing partial frame, which keeps the constructor's whole-frame rule:
    // 20 bytes of stereo float give 2 frames of 8 bytes.
    const size_t frames = static_cast<size_t>(convert.len_cvt) / frameBytes;
    std::vector<float> samples(frames * layout.channels);
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return std::make_shared<const AudioClip>(std::move(name), layout.freq, layout.channels,
                                             std::move(samples));
}

}  // namespace engine::audio
