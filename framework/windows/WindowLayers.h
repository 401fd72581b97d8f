#pragma once

#include <string>

namespace framework::windows {

// The window slots of the game, each holding at most one open window. None and All belong to
// the window system; the others are the game's and are maintained with its windows.
enum class WindowLayers : int {
    None = 0,
    All = 1,
    UpgradeFacilitiesPopup = 2,
    MoneyCounter = 3,
    BusBuyPopup = 4,
};

// The member's name, as log lines and the state report print a layer; the number for a value
// that is no member.
std::string WindowLayerName(WindowLayers layer);

}  // namespace framework::windows
