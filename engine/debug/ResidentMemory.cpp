/*
 * Turns the kernel's count of resident pages for this process into megabytes, giving 0 when the
 * count cannot be read.
 */
#include "engine/debug/ResidentMemory.h"

#include <unistd.h>

#include <cstdio>

namespace engine::debug {

double ResidentMegabytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) {
        return 0.0;
    }
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(file, "%ld %ld", &size, &resident);
    std::fclose(file);
    if (read != 2) {
        return 0.0;
    }
    // With pages of 4096 bytes, 25600 resident pages give 100.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

}  // namespace engine::debug
