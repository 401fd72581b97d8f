#pragma once

#include "framework/windows/BaseWindowManager.h"
#include "game/windows/GameWindowLayers.h"

namespace depot::demo {

// Owns the counter layer of the window test scene.
class DemoCounterManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return game::windows::GameWindowLayers::MoneyCounter;
    }
};

}  // namespace depot::demo
