#pragma once

#include "framework/windows/WindowLayers.h"

namespace game::windows {

// The game's window layers, after the window system's None and All: one slot per kind of
// window the game shows.
struct GameWindowLayers {
    // The facility selection and upgrade popup (UpgradeFacilityPopupView).
    static constexpr framework::windows::WindowLayers UpgradeFacilitiesPopup{2};
    // The money counter (MoneyCounterUIView).
    static constexpr framework::windows::WindowLayers MoneyCounter{3};
    // The bus purchase popup (BusBuyPopupView).
    static constexpr framework::windows::WindowLayers BusBuyPopup{4};
    // The settings window (SettingsPopupView), above the others.
    static constexpr framework::windows::WindowLayers SettingsPopup{5};
    // The popup of what the depot earned while the game was closed (WelcomeBackPopupView).
    static constexpr framework::windows::WindowLayers WelcomeBackPopup{6};

    // Names the layers for log lines, traces and the state report; called once at start.
    static void RegisterNames();
};

}  // namespace game::windows
