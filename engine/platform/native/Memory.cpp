#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine::platform {

void Memory::ReturnFreePages() {
    malloc_trim(0);
}

}  // namespace engine::platform
