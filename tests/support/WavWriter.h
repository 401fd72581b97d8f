/*
 * Writes a whole WAV file in one forward pass, with the sizes worked out from the sample count
 * before the header goes out.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace depot::testing {

// Writes a PCM WAV file of 8- or 16-bit integer samples, interleaved.
inline void WriteWav(const std::filesystem::path& path, int frequency, int channels, int bits,
                     const std::vector<int>& samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // `samples` counts every channel's values, so this is the full data size. Four 16-bit samples
    // make 8 bytes, and the RIFF size becomes 44: the 36 header bytes after that field plus the
    // data.
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * (bits / 8));
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(frequency));
    u32(static_cast<uint32_t>(frequency * channels * bits / 8));
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(static_cast<uint16_t>(bits));
    out.write("data", 4);
    u32(bytes);
    for (int sample : samples) {
        if (bits == 8) {
            // 8-bit WAV samples are unsigned, so callers pass 0 to 255 with silence at 128.
            out.put(static_cast<char>(static_cast<uint8_t>(sample)));
        } else {
            u16(static_cast<uint16_t>(static_cast<int16_t>(sample)));
        }
    }
}

}  // namespace depot::testing
