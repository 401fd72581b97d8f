#include "engine/core/FrameProfiler.h"

namespace engine::core {

std::string_view FrameProfiler::Name(ProfilePhase phase) {
    switch (phase) {
        case ProfilePhase::Input: return "input";
        case ProfilePhase::Simulation: return "simulation";
        case ProfilePhase::Animation: return "animation";
        case ProfilePhase::UiLayout: return "uiLayout";
        case ProfilePhase::RenderRecording: return "renderRecording";
        case ProfilePhase::GpuSubmission: return "gpuSubmission";
        case ProfilePhase::Present: return "present";
    }
    return "unknown";
}

void FrameProfiler::BeginFrame() {
    _spent.fill(Clock::duration::zero());
    _current = ProfilePhase::Input;
    _since = Clock::now();
}

void FrameProfiler::EndFrame() {
    if (_enabled) {
        Charge();
    }
}

void FrameProfiler::Charge() {
    const Clock::time_point now = Clock::now();
    _spent[static_cast<size_t>(_current)] += now - _since;
    _since = now;
}

double FrameProfiler::Milliseconds(ProfilePhase phase) const {
    return std::chrono::duration<double, std::milli>(_spent[static_cast<size_t>(phase)]).count();
}

double FrameProfiler::TotalMilliseconds() const {
    Clock::duration total{};
    for (const Clock::duration spent : _spent) {
        total += spent;
    }
    return std::chrono::duration<double, std::milli>(total).count();
}

}  // namespace engine::core
