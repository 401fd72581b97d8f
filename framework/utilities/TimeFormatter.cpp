/*
 * Converts vectors of time units to whole seconds: float components are first cut to integers by
 * Whole, integer ones go straight in, and Span adds them up.
 */
#include "framework/utilities/TimeFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace framework::utilities {

namespace {

// Truncates toward zero; out-of-range or NaN components saturate instead of being undefined.
std::int64_t Whole(float component) {
    if (std::isnan(component)) {
        return 0;
    }
    // Large components still fit: 2e9 days is about 1.7e14 seconds, far inside int64.
    constexpr float limit = 2.0e9f;
    return static_cast<std::int64_t>(std::clamp(std::trunc(component), -limit, limit));
}

// Units need not stay in their usual range, as any excess carries over: 1 hour and 90 minutes give
// 9000 seconds.
std::chrono::seconds Span(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                          std::int64_t seconds) {
    return std::chrono::seconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds);
}

}  // namespace

std::chrono::seconds TimeFormatter::ToTimeSpan(glm::vec2 vector) {
    return Span(0, Whole(vector.x), Whole(vector.y), 0);
}

std::chrono::seconds TimeFormatter::ToTimeSpan(glm::ivec2 vector) {
    return Span(0, vector.x, vector.y, 0);
}

std::chrono::seconds TimeFormatter::ToTimeSpan(glm::vec3 vector) {
    return Span(0, Whole(vector.x), Whole(vector.y), Whole(vector.z));
}

std::chrono::seconds TimeFormatter::ToTimeSpan(glm::ivec3 vector) {
    return Span(0, vector.x, vector.y, vector.z);
}

std::chrono::seconds TimeFormatter::ToTimeSpan(glm::vec4 vector) {
    return Span(Whole(vector.x), Whole(vector.y), Whole(vector.z), Whole(vector.w));
}

}  // namespace framework::utilities
