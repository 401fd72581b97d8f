/*
 * Writes each frame's phase times as one line of JSON through a C stream. Open creates the stream,
 * Write appends a line per call and Close releases the stream. The first failed print sets
 * _failed, which makes later writes return at once and Close report the loss.
 */
#include "main/ProfileFile.h"

#include <cerrno>
#include <cstring>

namespace depot {

using engine::core::FrameProfiler;
using engine::core::ProfilePhase;

// A stream left open is closed here and its error dropped; after an explicit Close this does
// nothing, because _file is already null.
ProfileFile::~ProfileFile() {
    std::string ignored;
    Close(ignored);
}

bool ProfileFile::Open(const std::string& path, std::string& error) {
    _file = std::fopen(path.c_str(), "w");
    if (_file == nullptr) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void ProfileFile::Write(int64_t frame, const FrameProfiler& profiler) {
    if (_file == nullptr || _failed) {
        return;
    }
    int written = std::fprintf(_file, "{\"frame\": %lld", static_cast<long long>(frame));
    for (size_t i = 0; i < engine::core::ProfilePhaseCount && written >= 0; ++i) {
        const auto phase = static_cast<ProfilePhase>(i);
        const std::string_view name = FrameProfiler::Name(phase);
        // The length is passed explicitly because a string_view need not end in a null character.
        written = std::fprintf(_file, ", \"%.*s\": %.4f", static_cast<int>(name.size()),
                               name.data(), profiler.Milliseconds(phase));
    }
    if (written >= 0) {
        written = std::fprintf(_file, ", \"total\": %.4f}\n", profiler.TotalMilliseconds());
    }
    _failed = written < 0;
}

bool ProfileFile::Close(std::string& error) {
    if (_file == nullptr) {
        return true;
    }
    // fclose flushes what is still buffered, so a full disk may show up only here.
    const bool closed = std::fclose(_file) == 0;
    _file = nullptr;
    if (_failed || !closed) {
        error = "a profile line could not be written";
        return false;
    }
    return true;
}

}  // namespace depot
