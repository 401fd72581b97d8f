#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// "Began", "Moved", "Stationary", "Ended" or "Cancelled".
std::string_view TouchPhaseName(TouchPhase phase);

// One finger on the screen as seen in the current frame.
struct Touch {
    std::int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels from the top left.
    glm::vec2 position{0.0f};
    // Movement since the previous frame; zero in the frame the touch began.
    glm::vec2 deltaPosition{0.0f};
};

}  // namespace engine::input
