#pragma once

#include <cstddef>

// Counts heap allocations made through operator new in the program that links
// AllocationCounter.cpp, so a benchmark or test can show that a frame allocates nothing.
namespace depot::bench {

size_t AllocationCount();

}  // namespace depot::bench
