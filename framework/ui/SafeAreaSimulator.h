#pragma once

#include <SDL2/SDL_keycode.h>

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/ui/SafeArea.h"

namespace framework::ui {

// A development aid: each release of its key switches SafeArea::Sim to the next simulated
// device. Our development builds stand in for the editor; elsewhere it removes itself.
class SafeAreaSimulator final : public engine::core::Behaviour {
public:
    static constexpr std::array<SimDevice, 5> Sims = {
        SimDevice::None, SimDevice::iPhoneX, SimDevice::iPhoneXsMax, SimDevice::Pixel3XL_LSL,
        SimDevice::Pixel3XL_LSR};

    SDL_Keycode KeySafeArea = SDLK_a;
    int SimIdx = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void ToggleSafeArea();
};

// The simulated device's name, as the simulator logs it.
std::string SimDeviceName(SimDevice device);

}  // namespace framework::ui
