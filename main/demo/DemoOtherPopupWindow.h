#pragma once

#include "framework/windows/BaseWindow.h"

namespace depot::demo {

// A second popup of the window test scene, sharing the popup layer with DemoPopupWindow.
class DemoOtherPopupWindow final : public framework::windows::BaseWindow {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return framework::windows::WindowLayers::UpgradeFacilitiesPopup;
    }
};

}  // namespace depot::demo
