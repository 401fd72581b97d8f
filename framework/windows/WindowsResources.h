#pragma once

#include <optional>
#include <string>
#include <typeindex>

namespace framework::windows {

class BaseWindow;

// One entry of windows.json: a window template and whether it is made when its manager
// registers.
struct WindowsResources {
    std::string Name;
    std::optional<std::type_index> Type;
    bool LoadOnStart = false;

    // The entry for a window template (its object name and class), as the tooling writes it.
    static WindowsResources SetData(const BaseWindow& windowTemplate, bool loadOnStart);
};

}  // namespace framework::windows
