#include "app/ForceGCCollectCommand.h"

#include "engine/platform/Memory.h"

namespace app {

void ForceGCCollectCommand::Execute() {
    // There is no garbage collector here: what a boot leaves behind is heap memory freed after
    // loading. A "full collection" is therefore a trim of the allocator, which returns free
    // pages to the system. The second pass is kept for the boot's documented shape; it finds
    // little left to return.
    engine::platform::Memory::ReturnFreePages();
    engine::platform::Memory::ReturnFreePages();
}

}  // namespace app
