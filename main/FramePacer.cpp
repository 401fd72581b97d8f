/*
 * Sleeps for whatever is left of a frame's time budget, with the rate taken afresh from the
 * application's state on each call.
 */
#include "main/FramePacer.h"

#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace depot {

namespace {

constexpr int BackgroundFrameRate = 10;

}  // namespace

FramePacer::FramePacer(const engine::core::Application& application) : _application(application) {}

void FramePacer::Wait(double frameStart) const {
    int rate = _application.TargetFrameRate();
    if (!_application.IsFocused() || _application.IsPaused()) {
        rate = BackgroundFrameRate;
    }
    // A rate of zero or less means no pacing and must not reach the division; the background rate
    // is chosen first, so it holds even for an unpaced game.
    if (rate <= 0) {
        return;
    }
    const double budget = 1.0 / rate;
    const double spent = engine::core::SecondsSinceProcessStart() - frameStart;
    if (spent < budget) {
        std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
    }
}

}  // namespace depot
