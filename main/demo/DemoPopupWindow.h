#pragma once

#include "framework/windows/BaseWindow.h"

namespace depot::demo {

// A popup of the window test scene, closed by its button or by a tap on the shading.
class DemoPopupWindow final : public framework::windows::BaseWindow {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return framework::windows::WindowLayers::UpgradeFacilitiesPopup;
    }
};

}  // namespace depot::demo
