#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine::core {

// The calendar time: whole seconds since 1970-01-01 UTC, from the system clock. Unlike the
// clocks of a run (Time) it goes on while the game is closed, and it may jump either way when
// the device's clock is set; its source is replaceable so tests and tools can say what time it is.
class WallClock final : public RuntimeSystem {
public:
    using Source = std::function<int64_t()>;

    int64_t Now() const;
    // No source: the system clock again.
    void SetSource(Source source) { _source = std::move(source); }

private:
    Source _source;
};

}  // namespace engine::core
