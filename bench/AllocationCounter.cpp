/*
 * Replaces the program's global operator new and delete with versions over malloc and free,
 * counting each request and, while tracing is on, writing its call stack to stderr. The count only
 * grows, so callers read it before and after a stretch of work and subtract.
 */
#include "bench/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> allocations{0};
std::atomic<bool> tracing{false};
// Writing a stack must not trace the allocations it may make itself.
thread_local bool writingStack = false;

void WriteStack() {
    // The flag is per thread, so other threads' allocations are still traced while this one
    // writes. Without it, an allocation made in here would enter WriteStack again without end.
    writingStack = true;
    void* frames[32];
    const int count = backtrace(frames, 32);
    constexpr char Header[] = "allocation:\n";
    if (write(STDERR_FILENO, Header, sizeof(Header) - 1) > 0) {
        // Writes straight to the descriptor, where backtrace_symbols would allocate its result
        // with malloc.
        backtrace_symbols_fd(frames, count, STDERR_FILENO);
    }
    writingStack = false;
}

}  // namespace

namespace depot::bench {

size_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

void SetStackTracing(bool on) {
    tracing.store(on, std::memory_order_relaxed);
}

}  // namespace depot::bench

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (tracing.load(std::memory_order_relaxed) && !writingStack) {
        WriteStack();
    }
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](size_t size) {
    // Passing through the single-object form counts an array once and traces it too.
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

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
