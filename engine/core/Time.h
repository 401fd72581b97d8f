#pragma once

#include <cstdint>
#include <functional>

namespace engine::core {

// The clocks of a run. Game time advances by the scaled delta each frame; unscaled time by the
// frame's own duration: the wall-clock time between frames in a windowed run, or the fixed step
// in headless runs, so waits in either clock are reproducible there. Real time since start is
// always the wall clock (timing lines in the log use it). While the game is paused its time
// stands still and the timeline goes on with unscaled time.
class Time {
public:
    // Seconds of wall-clock time since the process started; replaceable so tests can drive it.
    using Clock = std::function<double()>;

    Time();

    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double GameTime() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    // Game time plus the unscaled time spent paused: the clock of scripted input, of the trace
    // and of --seconds, which must go on while the game's pause holds game time.
    double Timeline() const { return _timeline; }
    double RealtimeSinceStartup() const { return _clock(); }
    int64_t FrameCount() const { return _frameCount; }

    // Zero while the game is paused.
    float TimeScale() const { return _paused ? 0.0f : _timeScale; }
    // Negative scales are clamped to zero. A scale set while paused applies once the pause ends.
    void SetTimeScale(float scale);

    // The game's own pause (its settings window, say): game time stands still, unscaled time
    // and the timeline go on.
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }

    // With a fixed step every frame lasts exactly that many unscaled seconds; zero means
    // frames last as long as they really take (at most MaxDeltaTime).
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds > 0.0f ? seconds : 0.0f; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }

    void SetClock(Clock clock);

    // Starts a new frame: advances every clock and the frame count.
    void BeginFrame();

    // A frame that stalled (a debugger, a slow load) never advances the game by more than this.
    static constexpr float MaxDeltaTime = 1.0f / 3.0f;

private:
    Clock _clock;
    double _lastFrameReal = -1.0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _timeline = 0.0;
    int64_t _frameCount = 0;
    float _timeScale = 1.0f;
    bool _paused = false;
    float _fixedDeltaTime = 0.0f;
};

// Seconds since this process started, from a monotonic clock.
double SecondsSinceProcessStart();
// When this process started, in seconds on the system's monotonic clock (CLOCK_MONOTONIC),
// which other processes read alike: a parent can tell how long a start took from its spawn.
double ProcessStartOnMonotonicClock();

}  // namespace engine::core
