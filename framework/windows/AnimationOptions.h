#pragma once

namespace framework::windows {

// How a window is shown, and how the window before it on its layer is hidden when its request
// is the next one queued there.
enum class AnimationOptions : int {
    None = 0,     // scale tweens in (and out)
    Instant = 1,  // no tween: the scale is set at once
};

}  // namespace framework::windows
