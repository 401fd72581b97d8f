#pragma once

#include <cstddef>

// Counts heap allocations made through operator new in the program that links
// AllocationCounter.cpp, so a benchmark or test can show that a frame allocates nothing.
namespace depot::bench {

size_t AllocationCount();

// While on, each allocation also writes its call stack to stderr (addresses for addr2line), so
// a benchmark can show where a frame allocates.
void SetStackTracing(bool on);

}  // namespace depot::bench
