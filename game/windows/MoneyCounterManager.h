#pragma once

#include "framework/windows/BaseWindowManager.h"
#include "game/windows/GameWindowLayers.h"

namespace game::windows {

// Owns the layer of the money counter and hosts it.
class MoneyCounterManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::MoneyCounter;
    }
};

}  // namespace game::windows
