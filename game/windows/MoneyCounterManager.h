#pragma once

#include "framework/windows/BaseWindowManager.h"

namespace game::windows {

// Owns the layer of the money counter and hosts it.
class MoneyCounterManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return framework::windows::WindowLayers::MoneyCounter;
    }
};

}  // namespace game::windows
