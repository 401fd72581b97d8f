#pragma once

#include "framework/windows/BaseWindowManager.h"
#include "game/windows/GameWindowLayers.h"

namespace game::windows {

// Owns the layer of the welcome-back popup.
class WelcomeBackPopupManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::WelcomeBackPopup;
    }
};

}  // namespace game::windows
