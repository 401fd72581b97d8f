#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine::core {

// The stages of a frame whose CPU time a profile measures, in frame order (see Runtime::Frame).
enum class FrameStage {
    Input,         // clocks and the input systems
    Updates,       // frame-start actions, Start and Update
    Routines,      // routines that resume
    Simulation,    // physics, agents, animators, particles
    Tweens,        // tweens and delayed calls
    LateUpdates,   // LateUpdate
    Destruction,   // what was destroyed during the frame goes
    Presentation,  // drawing
    Count
};

inline constexpr std::size_t FrameStageCount = static_cast<std::size_t>(FrameStage::Count);

// "Input", "Updates", ...
std::string_view FrameStageName(FrameStage stage);

// Milliseconds of CPU (wall) time each stage of one frame took.
struct FrameProfile {
    std::array<double, FrameStageCount> milliseconds{};

    double Total() const {
        double total = 0.0;
        for (double stage : milliseconds) {
            total += stage;
        }
        return total;
    }
};

}  // namespace engine::core
