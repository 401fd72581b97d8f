#pragma once

#include "framework/api/windows/IWindowsTutorialModel.h"

namespace framework::api::windows {

// A gate that blocks nothing: every operation but IsWindowsBlocked warns.
class NullWindowsTutorialModel final : public IWindowsTutorialModel {
public:
    void WindowsBlocked(bool isBlocked) override;
    bool IsWindowsBlocked() const override { return false; }
    bool IsBlocked(std::type_index type) override;
    void UnlockWindows(const std::vector<std::type_index>& windowTypes) override;
    void BlockWindows(const std::vector<std::type_index>& windowTypes) override;
    void BlockAll() override;
};

}  // namespace framework::api::windows
