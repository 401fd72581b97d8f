/*
 * Turns layer values into text for log lines. The two built-in layers are answered by a switch,
 * the others from a table filled by registration, with the plain number as the fallback.
 */
#include "framework/windows/WindowLayers.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace framework::windows {

namespace {

// The one table of the game's layer names; filled at start-up, read by log lines.
std::map<WindowLayers, std::string>& Names() {
    // Built on the first call, so a registration made during static initialisation still finds a
    // constructed map.
    static std::map<WindowLayers, std::string> names;
    return names;
}

}  // namespace

void RegisterWindowLayerName(WindowLayers layer, std::string name) {
    if (layer == WindowLayers::None || layer == WindowLayers::All) {
        engine::core::Log::Warning("Window layer " + WindowLayerName(layer) +
                                   " belongs to the window system and keeps its name");
        return;
    }
    Names()[layer] = std::move(name);
}

std::string WindowLayerName(WindowLayers layer) {
    switch (layer) {
        case WindowLayers::None:
            return "None";
        case WindowLayers::All:
            return "All";
    }
    const auto& names = Names();
    // An unregistered layer 7 gives "7"; once registered as "Popup" it gives "Popup".
    const auto found = names.find(layer);
    if (found != names.end()) {
        return found->second;
    }
    return std::to_string(static_cast<int>(layer));
}

}  // namespace framework::windows
