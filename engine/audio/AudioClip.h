#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

// A decoded sound: interleaved 32-bit float samples at the clip's own rate, as a sound service
// mixes them. Clips are assets of the resource folder (WAV files), shared read-only.
class AudioClip {
public:
    // Samples must hold a whole number of frames of the given channel count; anything else
    // leaves the clip empty.
    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

    // Reads and decodes a WAV file of at most Resources::MaxFileBytes; throws core::DataError
    // naming the file and the reason.
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& file,
                                                    std::string name);

    const std::string& GetName() const { return _name; }
    // Sample frames per second.
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    size_t SampleFrames() const { return _channels > 0 ? _samples.size() / _channels : 0; }
    // Seconds.
    float Length() const;
    const std::vector<float>& Samples() const { return _samples; }

private:
    std::string _name;
    int _frequency = 0;
    int _channels = 0;
    std::vector<float> _samples;
};

}  // namespace engine::audio
