#include "engine/platform/Memory.h"

namespace engine::platform {

void Memory::ReturnFreePages() {}

}  // namespace engine::platform
