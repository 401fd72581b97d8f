#include "framework/windows/WindowLayers.h"

namespace framework::windows {

std::string WindowLayerName(WindowLayers layer) {
    switch (layer) {
        case WindowLayers::None:
            return "None";
        case WindowLayers::All:
            return "All";
        case WindowLayers::UpgradeFacilitiesPopup:
            return "UpgradeFacilitiesPopup";
        case WindowLayers::MoneyCounter:
            return "MoneyCounter";
        case WindowLayers::BusBuyPopup:
            return "BusBuyPopup";
    }
    return std::to_string(static_cast<int>(layer));
}

}  // namespace framework::windows
