/*
 * Splits a frame's time among its phases like a single stopwatch. BeginFrame resets it, phase
 * switches and EndFrame charge the time since the last charge to the running phase, and EndFrame
 * copies the sums to _last, which the getters read. Times stay in seconds until a getter converts
 * them.
 */
#include "engine/core/FrameProfiler.h"

#include "engine/core/Time.h"

namespace engine::core {

FrameProfiler::FrameProfiler() : _clock(SecondsSinceProcessStart) {}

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
    _inFrame = true;
    _spent.fill(0.0);
    _current = ProfilePhase::Input;
    _since = _clock();
}

void FrameProfiler::EndFrame() {
    // A frame nobody measured reports zeros instead of charging its whole length to the input
    // phase.
    if (IsEnabled()) {
        Charge();
    }
    _last = _spent;
    _inFrame = false;
}

void FrameProfiler::Charge() {
    const double now = _clock();
    // Last charge at 2.000 s and now 2.003 s adds 0.003 to the running phase.
    _spent[static_cast<size_t>(_current)] += now - _since;
    _since = now;
}

double FrameProfiler::Milliseconds(ProfilePhase phase) const {
    return _last[static_cast<size_t>(phase)] * 1000.0;
}

double FrameProfiler::TotalMilliseconds() const {
    double total = 0.0;
    for (const double spent : _last) {
        total += spent;
    }
    return total * 1000.0;
}

}  // namespace engine::core
