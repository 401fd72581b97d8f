#pragma once

#include "framework/windows/BaseWindow.h"

namespace depot::demo {

// The always-visible counter of the window test scene; its template makes it not closable.
class DemoCounterWindow final : public framework::windows::BaseWindow {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return framework::windows::WindowLayers::MoneyCounter;
    }
};

}  // namespace depot::demo
