#pragma once

#include <cstdint>

namespace engine::core {

// Counts the program's heap allocations through operator new, for the performance monitor and
// the benchmarks that show a frame allocates nothing. The count is the one process-wide value
// the replaced global operator new must keep; it costs a relaxed atomic increment per
// allocation. A program that uses Count gets the replacement for all of itself. Address
// sanitizer builds keep the sanitizer's allocator and count nothing.
class AllocationCounter {
public:
    // Allocations since the process started.
    static uint64_t Count();
    // False where allocations are not counted (Count stays 0).
    static bool IsCounting();
    // While on, each allocation also writes its call stack to stderr (addresses for addr2line),
    // so a benchmark can show where a frame allocates.
    static void SetStackTracing(bool on);
};

}  // namespace engine::core
