#pragma once

#include <chrono>
#include <cstdint>

namespace framework::sdk::bundle {

// Whole seconds since 1970-01-01 00:00:00 UTC as 32-bit integers, the fraction cut off.
// Results beyond the 32-bit range stay at its ends instead of wrapping round.
class Epoch {
public:
    static int32_t Current();
    static int32_t SinceEpoch(std::chrono::system_clock::time_point date);
    // How far t1 is from now, either way.
    static int32_t SecondsElapsed(int32_t t1);
    static int32_t SecondsElapsed(int32_t t1, int32_t t2);
};

}  // namespace framework::sdk::bundle
