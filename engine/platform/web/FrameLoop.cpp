#include "engine/platform/FrameLoop.h"

#include <emscripten.h>

#include <memory>
#include <utility>

namespace engine::platform {

namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<int()> end;
};

// The page's hook (see main/web/page.js) hears the exit status once the run has ended.
EM_JS(void, NotifyPageOfEnd, (int status), {
    if (Module["depotEnded"]) {
        Module["depotEnded"](status);
    }
});

void OneFrame(void* argument) {
    auto* loop = static_cast<Loop*>(argument);
    if (loop->frame()) {
        return;
    }
    emscripten_cancel_main_loop();
    // The loop owns itself from Run on; it goes with the run.
    const std::unique_ptr<Loop> ended(loop);
    NotifyPageOfEnd(ended->end());
}

}  // namespace

int FrameLoop::Run(std::function<bool()> frame, std::function<int()> end) {
    auto loop = std::make_unique<Loop>(Loop{std::move(frame), std::move(end)});
    // Zero frames per second: the browser's animation frames. No simulated infinite loop, so
    // Run returns and the page goes on.
    emscripten_set_main_loop_arg(OneFrame, loop.release(), 0, false);
    return 0;
}

bool FrameLoop::PacedByPlatform() {
    return true;
}

}  // namespace engine::platform
