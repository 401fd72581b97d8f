/*
 * Turns clock times into whole 32-bit seconds and measures gaps between them, working in 64 bits
 * and clamping at the end.
 */
#include "framework/sdk/bundle/Epoch.h"

#include <algorithm>
#include <limits>

namespace framework::sdk::bundle {

namespace {

// A date in 2040, about 2.2 billion seconds, comes back as 2147483647.
int32_t Saturate(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The 64-bit difference cannot overflow here: -2000000000 and 2000000000 are 4000000000 apart,
// then held at 2147483647.
int32_t Distance(int64_t a, int64_t b) {
    return Saturate(a > b ? a - b : b - a);
}

}  // namespace

int32_t Epoch::Current() {
    return SinceEpoch(std::chrono::system_clock::now());
}

int32_t Epoch::SinceEpoch(std::chrono::system_clock::time_point date) {
    // The system clock counts from the epoch; duration_cast cuts the fraction towards zero.
    return Saturate(
        std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count());
}

int32_t Epoch::SecondsElapsed(int32_t t1) {
    return Distance(Current(), t1);
}

int32_t Epoch::SecondsElapsed(int32_t t1, int32_t t2) {
    return Distance(t1, t2);
}

}  // namespace framework::sdk::bundle
