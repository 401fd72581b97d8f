/*
 * Measures wall time from a fixed start point and, once per BeginFrame, turns it into the frame's
 * step, from which the game, unscaled and timeline totals grow.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace engine::core {

namespace {

const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

}  // namespace

double SecondsSinceProcessStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

double ProcessStartOnMonotonicClock() {
    return std::chrono::duration<double>(processStart.time_since_epoch()).count();
}

Time::Time() : _clock(SecondsSinceProcessStart) {}

void Time::SetTimeScale(float scale) {
    _timeScale = std::max(scale, 0.0f);
}

void Time::SetClock(Clock clock) {
    _clock = clock ? std::move(clock) : Clock(SecondsSinceProcessStart);
    // Readings of two different clocks cannot be subtracted, so the next frame without a fixed
    // step gets a zero step.
    _lastFrameReal = -1.0;
}

void Time::BeginFrame() {
    const double now = _clock();
    float step = 0.0f;
    if (_fixedDeltaTime > 0.0f) {
        step = _fixedDeltaTime;
    } else if (_lastFrameReal >= 0.0) {
        step = static_cast<float>(std::min(now - _lastFrameReal, double{MaxDeltaTime}));
    }
    _lastFrameReal = now;
    // The first frame has no duration of its own: nothing happened before it.
    if (_frameCount == 0 && _fixedDeltaTime <= 0.0f) {
        step = 0.0f;
    }
    _unscaledDeltaTime = step;
    _deltaTime = step * TimeScale();
    _unscaledTime += step;
    _time += _deltaTime;
    // With a scale of 0.5 and a step of 0.1, the timeline gains 0.05 while running and 0.1 while
    // paused.
    _timeline += _paused ? step : _deltaTime;
    ++_frameCount;
}

}  // namespace engine::core
