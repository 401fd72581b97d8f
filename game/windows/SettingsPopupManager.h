#pragma once

#include "framework/windows/BaseWindowManager.h"
#include "game/windows/GameWindowLayers.h"

namespace game::windows {

// Owns the layer of the settings window, above every other window.
class SettingsPopupManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::SettingsPopup;
    }
};

}  // namespace game::windows
