/*
 * Gives the time in whole seconds from a replaceable source, or from the system clock without one.
 */
#include "engine/core/WallClock.h"

#include <chrono>

namespace engine::core {

int64_t WallClock::Now() const {
    if (_source) {
        return _source();
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace engine::core
