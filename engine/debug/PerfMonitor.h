#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameProfiler.h"
#include "engine/debug/DebugPanel.h"

namespace engine::debug {

// The performance monitor overlay: the frame times of the last seconds as a graph, frames per
// second, the CPU time of each phase of the last frame, its draw calls and heap allocations,
// and the resident memory. It measures only while its object is active (the runtime's frame
// profiler runs meanwhile) and shows in the bottom left corner, letting every tap through.
class PerfMonitor : public core::Behaviour, public DebugPanel {
public:
    // About five seconds at 60 frames per second.
    static constexpr size_t HistoryFrames = 300;
    // The width of the bottom left corner the panel takes, its margins included, so that other
    // panels can open clear of it.
    static constexpr float CornerWidth = 292.0f;

    // What the monitor measured of the last whole frame.
    struct Sample {
        float frameMs = 0.0f;
        // Milliseconds per phase, as the frame profiler measured them.
        std::array<double, core::ProfilePhaseCount> phaseMs{};
        int drawCalls = 0;
        uint64_t allocations = 0;
    };

    const Sample& Last() const { return _last; }
    // Frames per second over the history.
    float FramesPerSecond() const;
    double ResidentMb() const { return _residentMb; }

    void DrawPanel(float width, float height) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::array<float, HistoryFrames> _frameMs{};
    size_t _next = 0;
    size_t _count = 0;
    Sample _last;
    double _lastFrameStart = -1.0;
    uint64_t _lastAllocations = 0;
    double _residentMb = 0.0;
    double _nextMemoryRead = 0.0;
};

}  // namespace engine::debug
