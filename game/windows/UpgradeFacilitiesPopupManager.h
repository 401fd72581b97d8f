#pragma once

#include "framework/windows/BaseWindowManager.h"

namespace game::windows {

// Owns the layer of the facility upgrade popup.
class UpgradeFacilitiesPopupManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return framework::windows::WindowLayers::UpgradeFacilitiesPopup;
    }
};

}  // namespace game::windows
