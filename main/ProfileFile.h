#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/FrameProfiler.h"

namespace depot {

// The --profile file: one JSON line a frame with the CPU milliseconds of each of its phases,
// {"frame": N, "input": ..., "simulation": ..., "animation": ..., "uiLayout": ...,
// "renderRecording": ..., "gpuSubmission": ..., "present": ..., "total": ...}. Lines are
// written as frames end, without allocating, so profiling does not change what it measures.
class ProfileFile {
public:
    ProfileFile() = default;
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // False with the reason when the file cannot be created.
    bool Open(const std::string& path, std::string& error);
    void Write(int64_t frame, const engine::core::FrameProfiler& profiler);
    // False with the reason when a line could not be written; the file is closed either way.
    bool Close(std::string& error);

private:
    std::FILE* _file = nullptr;
    bool _failed = false;
};

}  // namespace depot
