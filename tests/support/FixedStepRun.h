#pragma once

// Running a fixed-step runtime for a stretch of game time, or until something holds, in the
// fixtures that drive the depot and its workers frame by frame.

#include <cmath>
#include <functional>

#include "engine/core/Runtime.h"

namespace depot::testing {

// Runs as many frames of `step` seconds as make up `seconds`.
inline void RunFor(engine::core::Runtime& runtime, float step, double seconds) {
    const int frames = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < frames; ++i) {
        runtime.Frame();
    }
}

// Runs frames until the condition holds (checked after each frame) or `maxSeconds` have gone;
// the game time at which it first held, or a negative number.
inline double RunUntil(engine::core::Runtime& runtime, float step,
                       const std::function<bool()>& condition, double maxSeconds) {
    const int frames = static_cast<int>(std::lround(maxSeconds / step));
    for (int i = 0; i < frames; ++i) {
        runtime.Frame();
        if (condition()) {
            return runtime.GetTime().GameTime();
        }
    }
    return -1.0;
}

}  // namespace depot::testing
