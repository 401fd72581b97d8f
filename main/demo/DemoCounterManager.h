#pragma once

#include "framework/windows/BaseWindowManager.h"

namespace depot::demo {

// Owns the counter layer of the window test scene.
class DemoCounterManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return framework::windows::WindowLayers::MoneyCounter;
    }
};

}  // namespace depot::demo
