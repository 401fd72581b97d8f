#pragma once

#include <string>
#include <typeindex>

#include "framework/windows/IBaseWindow.h"

namespace framework::windows {

// The short class name of a window ("UpgradeFacilityPopupView"), as log lines, traces and the
// state report print it.
std::string WindowClassName(const IBaseWindow& window);
std::string WindowClassName(std::type_index type);

}  // namespace framework::windows
