#pragma once

#include "framework/api/windows/IWindowManagerService.h"

namespace framework::api::windows {

// Knows no manager: every operation warns, and no layer has a manager.
class NullWindowManagerService final : public IWindowManagerService {
public:
    void RegisterWindowManager(ManagerRef manager) override;
    void RemoveWindowManager(ManagerRef manager) override;
    bool TryGetWindowManager(WindowLayers layer, ManagerRef& manager) override;
};

}  // namespace framework::api::windows
