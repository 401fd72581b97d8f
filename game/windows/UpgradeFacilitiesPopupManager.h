#pragma once

#include "framework/windows/BaseWindowManager.h"
#include "game/windows/GameWindowLayers.h"

namespace game::windows {

// Owns the layer of the facility upgrade popup.
class UpgradeFacilitiesPopupManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::UpgradeFacilitiesPopup;
    }
};

}  // namespace game::windows
