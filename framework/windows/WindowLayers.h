#pragma once

#include <string>

namespace framework::windows {

// The window slots of a game, each holding at most one open window. None and All belong to the
// window system; a game's own layers are further values of this type, which the game defines
// and names with RegisterWindowLayerName.
enum class WindowLayers : int {
    None = 0,
    All = 1,
};

// Gives a game's layer the name log lines, traces and the state report print for it. A later
// registration replaces an earlier one; None and All keep their own names (asking to rename
// them is refused with a log line).
void RegisterWindowLayerName(WindowLayers layer, std::string name);

// None, All, a registered name, or the number of a layer that has none.
std::string WindowLayerName(WindowLayers layer);

}  // namespace framework::windows
