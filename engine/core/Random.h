#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Runtime.h"

namespace engine::core {

// The one source of random choices of a run, so that a seed reproduces the run.
class Random final : public RuntimeSystem {
public:
    explicit Random(uint64_t seed) : _engine(seed) {}

    // A whole number in [minInclusive, maxExclusive); minInclusive if the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A number in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 _engine;
};

}  // namespace engine::core
