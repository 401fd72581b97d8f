#pragma once

#include "framework/windows/BaseWindowManager.h"

namespace depot::demo {

// Owns the popup layer of the window test scene.
class DemoPopupManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return framework::windows::WindowLayers::UpgradeFacilitiesPopup;
    }
};

}  // namespace depot::demo
