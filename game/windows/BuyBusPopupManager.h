#pragma once

#include "framework/windows/BaseWindowManager.h"
#include "game/windows/GameWindowLayers.h"

namespace game::windows {

// Owns the layer of the bus colour popup.
class BuyBusPopupManager final : public framework::windows::BaseWindowManager {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::BusBuyPopup;
    }
};

}  // namespace game::windows
