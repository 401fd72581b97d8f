#pragma once

#include <cstdint>

namespace engine::physics {

// Names a collider's mirror inside the physics world. The generation tells a reused slot from
// the one a stale handle meant.
struct ColliderHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no mirror

    bool IsValid() const { return generation != 0; }
    bool operator==(const ColliderHandle&) const = default;
};

}  // namespace engine::physics
