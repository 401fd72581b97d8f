#pragma once

#include <chrono>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace framework::utilities {

// Durations from small authored vectors; float components are truncated toward zero.
class TimeFormatter {
public:
    // (hours, minutes)
    static std::chrono::seconds ToTimeSpan(glm::vec2 vector);
    static std::chrono::seconds ToTimeSpan(glm::ivec2 vector);
    // (hours, minutes, seconds)
    static std::chrono::seconds ToTimeSpan(glm::vec3 vector);
    static std::chrono::seconds ToTimeSpan(glm::ivec3 vector);
    // (days, hours, minutes, seconds)
    static std::chrono::seconds ToTimeSpan(glm::vec4 vector);
};

}  // namespace framework::utilities
