#pragma once

namespace engine::platform {

// The heap's dealings with the system.
class Memory {
public:
    // Hands the allocator's free pages back to the system. A browser's WebAssembly memory never
    // shrinks, so there it does nothing.
    static void ReturnFreePages();
    // The most memory the program has held so far, in megabytes: the peak resident set on the
    // desktop, the size of the WebAssembly memory (which only grows) in a browser.
    static double PeakMegabytes();
};

}  // namespace engine::platform
