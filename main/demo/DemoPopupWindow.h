#pragma once

#include "framework/windows/BaseWindow.h"
#include "game/windows/GameWindowLayers.h"

namespace depot::demo {

// A popup of the window test scene, closed by its button or by a tap on the shading.
class DemoPopupWindow final : public framework::windows::BaseWindow {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return game::windows::GameWindowLayers::UpgradeFacilitiesPopup;
    }
};

}  // namespace depot::demo
