/*
 * Draws a random index below a count, with 0 as the answer when there is nothing to draw from.
 */
#include "game/depot/RandomPick.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace game::depot {

size_t RandomPick::Index(engine::core::Runtime& runtime, size_t count) {
    auto* random = runtime.GetSystem<engine::core::Random>();
    if (random == nullptr || count == 0) {
        return 0;
    }
    // The count is narrowed to int, so it must fit in one.
    return static_cast<size_t>(random->Range(0, static_cast<int>(count)));
}

}  // namespace game::depot
