/*
 * Holds two independent pieces of state, an overall switch and a list of unlocked classes. Neither
 * changes the other, so a caller needs both to decide whether a window may open.
 */
#pragma once

#include <typeindex>
#include <vector>

#include "framework/api/windows/IWindowsTutorialModel.h"

namespace framework::windows {

// The tutorial's gate: while blocking is on, only the unlocked window classes open.
class WindowsTutorialModel final : public api::windows::IWindowsTutorialModel {
public:
    void WindowsBlocked(bool isBlocked) override { _isWindowsBlocked = isBlocked; }
    bool IsWindowsBlocked() const override { return _isWindowsBlocked; }
    bool IsBlocked(std::type_index type) override;
    void UnlockWindows(const std::vector<std::type_index>& windowTypes) override;
    void BlockWindows(const std::vector<std::type_index>& windowTypes) override;
    // Empties the list but leaves the switch as it was.
    void BlockAll() override { _unlockedWindows.clear(); }

private:
    bool _isWindowsBlocked = false;
    // Starts empty, so IsBlocked is true for every class until one is unlocked.
    std::vector<std::type_index> _unlockedWindows;
};

}  // namespace framework::windows
