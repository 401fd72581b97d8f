/*
 * Trims the C library's heap and reads the peak resident set from the process's resource usage.
 */
#include "engine/platform/Memory.h"

#include <malloc.h>
#include <sys/resource.h>

namespace engine::platform {

void Memory::ReturnFreePages() {
    malloc_trim(0);
}

double Memory::PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace engine::platform
