/*
 * Stores the unlocked classes as a list without duplicates; a type is blocked exactly when it is
 * not listed.
 */
#include "framework/windows/WindowsTutorialModel.h"

#include <algorithm>

namespace framework::windows {

// Does not look at the overall switch, which is read separately through IsWindowsBlocked.
bool WindowsTutorialModel::IsBlocked(std::type_index type) {
    return std::find(_unlockedWindows.begin(), _unlockedWindows.end(), type) ==
           _unlockedWindows.end();
}

void WindowsTutorialModel::UnlockWindows(const std::vector<std::type_index>& windowTypes) {
    for (std::type_index type : windowTypes) {
        if (IsBlocked(type)) {
            _unlockedWindows.push_back(type);
        }
    }
}

void WindowsTutorialModel::BlockWindows(const std::vector<std::type_index>& windowTypes) {
    for (std::type_index type : windowTypes) {
        // Erasing a type that is not listed does nothing.
        std::erase(_unlockedWindows, type);
    }
}

}  // namespace framework::windows
