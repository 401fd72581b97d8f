#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/api/windows/IWindowManagerService.h"
#include "framework/windows/IWindowCacheService.h"
#include "framework/windows/IWindowManager.h"
#include "ioc/Injector.h"

namespace framework::windows {

// The registry of window managers: at most one per layer, the first one keeps it.
class WindowManagerService final : public api::windows::IWindowManagerService {
public:
    void Inject(ioc::Injector& in) { in(WindowCacheService); }

    void RegisterWindowManager(ManagerRef manager) override;
    void RemoveWindowManager(ManagerRef manager) override;
    bool TryGetWindowManager(WindowLayers layer, ManagerRef& manager) override;

    std::shared_ptr<IWindowCacheService> WindowCacheService;

private:
    std::vector<std::pair<WindowLayers, ManagerRef>> _windowManagers;
};

}  // namespace framework::windows
