#pragma once

// The reference consent files (written by .NET's binary formatter, see tests/data/consent) and
// small helpers to spell out or alter binary object streams in tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

namespace engine::format::testing {

inline std::string ReferenceFile(std::string_view name) {
    const std::string path = std::string(DEPOT_SOURCE_DIR) + "/tests/data/consent/" +
                             std::string(name);
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << "missing reference file " << path;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Bytes spelled as numbers, so no escape runs into the text after it.
inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

inline std::string Int32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    return Bytes({static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF), static_cast<int>(bits >> 24)});
}

// The stream with the first occurrence of from replaced; a test fails when it is not there.
inline std::string Patched(std::string stream, std::string_view from, std::string_view to) {
    const size_t at = stream.find(from);
    EXPECT_NE(at, std::string::npos) << "the stream lacks the bytes to patch";
    if (at != std::string::npos) {
        stream.replace(at, from.size(), to);
    }
    return stream;
}

}  // namespace engine::format::testing
