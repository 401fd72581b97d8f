#pragma once

#include <cstddef>

namespace engine::core {
class Runtime;
}

namespace game::depot {

// Uniform choices of the depot from the run's seeded random source.
class RandomPick {
public:
    // An index in [0, count); 0 when count is 0 or the runtime has no random source.
    static size_t Index(engine::core::Runtime& runtime, size_t count);
};

}  // namespace game::depot
