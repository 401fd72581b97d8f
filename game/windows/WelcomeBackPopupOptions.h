#pragma once

#include "framework/windows/WindowOptions.h"

namespace game::windows {

// What the depot earned while the game was closed.
class WelcomeBackPopupOptions : public framework::windows::WindowOptions {
public:
    float money = 0.0f;
    // The time the money was earned in: the whole income ticks missed.
    double seconds = 0.0;
    // The player was away longer than the depot earns for.
    bool atMost = false;
};

}  // namespace game::windows
