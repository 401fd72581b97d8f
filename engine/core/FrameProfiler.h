#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::core {

// The parts of a frame whose CPU time the profiler tells apart.
enum class ProfilePhase : uint8_t {
    Input,            // platform events, scripted input, HTTP polling, the event system
    Simulation,       // updates, routines, physics, agents, late updates, destruction
    Animation,        // animators, particles, tweens and delayed calls
    UiLayout,         // laying out and batching the UI
    RenderRecording,  // culling, sorting and recording the cameras' command buffers
    GpuSubmission,    // the backend turning command buffers into driver calls
    Present,          // getting the finished picture to the window
};

inline constexpr size_t ProfilePhaseCount = 7;

// Where the time of each frame went, phase by phase. The frame is always in exactly one phase:
// entering a phase charges the time since the last switch to the one that was running, so
// nested phases (a submission inside recording) count only once. It measures while anyone wants
// it (a profile file, the performance monitor); otherwise a phase switch costs a branch.
class FrameProfiler {
public:
    // Seconds from a monotonic clock; tests give one of their own.
    using Clock = double (*)();

    FrameProfiler();
    explicit FrameProfiler(Clock clock) : _clock(clock) {}

    // The name a phase has in a profile file.
    static std::string_view Name(ProfilePhase phase);

    // Each user that wants frames measured starts profiling, and stops when it no longer does.
    void StartProfiling() { ++_users; }
    void StopProfiling() { _users = _users > 0 ? _users - 1 : 0; }
    bool IsEnabled() const { return _users > 0; }

    // Starts a frame in the input phase with every phase at zero.
    void BeginFrame();
    // Charges the running phase and keeps the frame's times readable until the next EndFrame.
    void EndFrame();
    // Between BeginFrame and EndFrame.
    bool InFrame() const { return _inFrame; }

    // Makes phase the running one and answers the one it replaces.
    ProfilePhase Enter(ProfilePhase phase) {
        if (_users == 0) {
            return phase;
        }
        const ProfilePhase previous = _current;
        Charge();
        _current = phase;
        return previous;
    }

    // Milliseconds of CPU wall time the last ended frame spent in a phase.
    double Milliseconds(ProfilePhase phase) const;
    double TotalMilliseconds() const;

private:
    void Charge();

    Clock _clock;
    int _users = 0;
    bool _inFrame = false;
    ProfilePhase _current = ProfilePhase::Input;
    double _since = 0.0;
    std::array<double, ProfilePhaseCount> _spent{};
    std::array<double, ProfilePhaseCount> _last{};
};

// Runs the frame in a phase for as long as it lives, then goes back to the one before. Without
// a profiler (code that may run outside a runtime) it does nothing.
class ProfileScope {
public:
    ProfileScope(FrameProfiler& profiler, ProfilePhase phase)
        : _profiler(&profiler), _previous(profiler.Enter(phase)) {}
    ProfileScope(FrameProfiler* profiler, ProfilePhase phase)
        : _profiler(profiler), _previous(profiler != nullptr ? profiler->Enter(phase) : phase) {}
    ~ProfileScope() {
        if (_profiler != nullptr) {
            _profiler->Enter(_previous);
        }
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    FrameProfiler* _profiler;
    ProfilePhase _previous;
};

}  // namespace engine::core
