#pragma once

#include "framework/windows/BaseWindow.h"
#include "game/windows/GameWindowLayers.h"

namespace depot::demo {

// A second popup of the window test scene, sharing the popup layer with DemoPopupWindow.
class DemoOtherPopupWindow final : public framework::windows::BaseWindow {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return game::windows::GameWindowLayers::UpgradeFacilitiesPopup;
    }
};

}  // namespace depot::demo
