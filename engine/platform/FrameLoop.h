#pragma once

#include <functional>

namespace engine::platform {

// Who calls the frames. On the desktop a plain loop runs them back to back and the caller
// paces them; in a browser each frame is one of the page's animation-frame callbacks (a page
// must not block), which also set the pace.
class FrameLoop {
public:
    // Calls frame until it answers false, then end, whose answer is the exit status. On the
    // desktop Run returns that status once end has run; in a browser it returns 0 at once, and
    // the frames and end run later, holding what the two functions hold until then.
    static int Run(std::function<bool()> frame, std::function<int()> end);
    // True where the frames come at the display's pace without any waiting of ours.
    static bool PacedByPlatform();
};

}  // namespace engine::platform
