#include "engine/core/Random.h"

#include <limits>

namespace engine::core {

// The standard distributions are each library's own (libstdc++ and libc++ draw differently from
// the same engine); these are written out so that a seed gives the same run on every platform.

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const uint64_t span =
        static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Draws past the last whole multiple of the span are thrown back, so every value is as
    // likely as every other.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() -
                           std::numeric_limits<uint64_t>::max() % span;
    uint64_t draw = _engine();
    while (draw >= limit) {
        draw = _engine();
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    // The draw's top 24 bits, a float's precision, as a fraction from 0 to 1 inclusive.
    constexpr float Steps = static_cast<float>((1u << 24) - 1);
    const float fraction = static_cast<float>(_engine() >> 40) / Steps;
    return minInclusive + (maxInclusive - minInclusive) * fraction;
}

}  // namespace engine::core
