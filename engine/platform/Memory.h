#pragma once

namespace engine::platform {

// The heap's dealings with the system.
class Memory {
public:
    // Hands the allocator's free pages back to the system. A browser's WebAssembly memory never
    // shrinks, so there it does nothing.
    static void ReturnFreePages();
};

}  // namespace engine::platform
