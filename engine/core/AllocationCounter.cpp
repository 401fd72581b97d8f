#include "engine/core/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The address sanitizer keeps its own operator new, which shared libraries (Mesa's LLVM) come to
// call as well; a replacement beside it mixes the two allocators. Its builds count nothing.
#if defined(__SANITIZE_ADDRESS__)
#define DEPOT_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DEPOT_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef DEPOT_COUNT_ALLOCATIONS
#define DEPOT_COUNT_ALLOCATIONS 1
#endif

namespace engine::core {

namespace {

std::atomic<uint64_t> allocations{0};
std::atomic<bool> tracing{false};
// Writing a stack must not trace the allocations it may make itself.
thread_local bool writingStack = false;

#if DEPOT_COUNT_ALLOCATIONS
void WriteAllocationStack() {
    if (!tracing.load(std::memory_order_relaxed) || writingStack) {
        return;
    }
    writingStack = true;
    void* frames[32];
    const int count = backtrace(frames, 32);
    constexpr char Header[] = "allocation:\n";
    if (write(STDERR_FILENO, Header, sizeof(Header) - 1) > 0) {
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
    }
    writingStack = false;
}
#endif

}  // namespace

uint64_t AllocationCounter::Count() {
    return allocations.load(std::memory_order_relaxed);
}

bool AllocationCounter::IsCounting() {
    return DEPOT_COUNT_ALLOCATIONS != 0;
}

void AllocationCounter::SetStackTracing(bool on) {
    tracing.store(on, std::memory_order_relaxed);
}

}  // namespace engine::core

#if DEPOT_COUNT_ALLOCATIONS

// The replacements. The nothrow forms of the standard library forward to these, and aligned
// new keeps its own allocator.
void* operator new(std::size_t size) {
    engine::core::allocations.fetch_add(1, std::memory_order_relaxed);
    engine::core::WriteAllocationStack();
    // malloc(0) may answer null; new must answer a unique pointer.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

// g++ 12 takes the free() inside a replaced operator delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#endif  // DEPOT_COUNT_ALLOCATIONS
