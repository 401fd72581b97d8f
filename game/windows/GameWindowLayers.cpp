/*
 * Gives each game window layer its readable name, the same as its constant's; a layer added to the
 * struct needs its own line here to be named.
 */
#include "game/windows/GameWindowLayers.h"

namespace game::windows {

void GameWindowLayers::RegisterNames() {
    framework::windows::RegisterWindowLayerName(UpgradeFacilitiesPopup, "UpgradeFacilitiesPopup");
    framework::windows::RegisterWindowLayerName(MoneyCounter, "MoneyCounter");
    framework::windows::RegisterWindowLayerName(BusBuyPopup, "BusBuyPopup");
    framework::windows::RegisterWindowLayerName(WelcomeBackPopup, "WelcomeBackPopup");
    framework::windows::RegisterWindowLayerName(SettingsPopup, "SettingsPopup");
}

}  // namespace game::windows
