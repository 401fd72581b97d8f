/*
 * Checks the key each frame and, on its release, moves SimIdx one place along Sims, copies that
 * entry to SafeArea::Sim and logs its name.
 */
#include "framework/ui/SafeAreaSimulator.h"

#include <SDL2/SDL_keyboard.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace framework::ui {

std::string SimDeviceName(SimDevice device) {
    switch (device) {
        case SimDevice::None:
            return "None";
        case SimDevice::iPhoneX:
            return "iPhoneX";
        case SimDevice::iPhoneXsMax:
            return "iPhoneXsMax";
        case SimDevice::Pixel3XL_LSL:
            return "Pixel3XL_LSL";
        case SimDevice::Pixel3XL_LSR:
            return "Pixel3XL_LSR";
    }
    // Reached only by a value that is no enumerator, such as a cast integer; 7 would give "7".
    return std::to_string(static_cast<int>(device));
}

void SafeAreaSimulator::Awake() {
#ifdef NDEBUG
    // Release builds define NDEBUG. The component is passed here, not its game object, so the
    // object stays.
    GetRuntime().Destroy(*this);
#endif
}

void SafeAreaSimulator::Update() {
    const auto* input = GetRuntime().GetSystem<engine::input::InputSystem>();
    if (input != nullptr && input->GetInput().GetKeyUp(KeySafeArea)) {
        ToggleSafeArea();
    }
}

void SafeAreaSimulator::ToggleSafeArea() {
    // The remainder wraps the index: after 4 comes 5 % 5 = 0, which is None again.
    SimIdx = (SimIdx + 1) % static_cast<int>(Sims.size());
    SafeArea::Sim = Sims[static_cast<size_t>(SimIdx)];
    engine::core::Log::Info("Switched to sim device " + SimDeviceName(SafeArea::Sim) +
                            " with debug key '" + SDL_GetKeyName(KeySafeArea) + "'");
}

}  // namespace framework::ui
