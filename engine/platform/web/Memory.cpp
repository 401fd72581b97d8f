/*
 * Reports the current WebAssembly heap size as the peak; handing pages back is a no-op.
 */
#include "engine/platform/Memory.h"

#include <emscripten/heap.h>

namespace engine::platform {

void Memory::ReturnFreePages() {}

double Memory::PeakMegabytes() {
    return static_cast<double>(emscripten_get_heap_size()) / (1024.0 * 1024.0);
}

}  // namespace engine::platform
