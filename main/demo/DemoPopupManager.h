#pragma once

#include "framework/windows/BaseWindowManager.h"
#include "game/windows/GameWindowLayers.h"

namespace depot::demo {

// Owns the popup layer of the window test scene.
class DemoPopupManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return game::windows::GameWindowLayers::UpgradeFacilitiesPopup;
    }
};

}  // namespace depot::demo
