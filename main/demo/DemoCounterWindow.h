#pragma once

#include "framework/windows/BaseWindow.h"
#include "game/windows/GameWindowLayers.h"

namespace depot::demo {

// The always-visible counter of the window test scene; its template makes it not closable.
class DemoCounterWindow final : public framework::windows::BaseWindow {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return game::windows::GameWindowLayers::MoneyCounter;
    }
};

}  // namespace depot::demo
