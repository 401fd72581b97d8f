#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/api/windows/IWindowsModel.h"
#include "framework/windows/IWindowManager.h"
#include "framework/windows/IWindowQueueService.h"
#include "ioc/Injector.h"

namespace framework::windows {

// The register of open windows: at most one per layer, layers in the order first used.
class WindowsModel final : public api::windows::IWindowsModel {
public:
    void Inject(ioc::Injector& in) { in(WindowQueueService); }

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    std::vector<WindowLayers> GetWindowRegisterKeys() override;
    bool IsWindowOpened(std::type_index type) override;
    std::map<std::type_index, bool> IsWindowOpened(
        const std::vector<std::type_index>& types) override;
    bool TryGetOpenWindows(WindowLayers layer, WindowRef& window) override;
    WindowRef GetOpenWindows(WindowLayers layer) override;
    std::optional<std::map<WindowLayers, WindowRef>> GetOpenWindows(
        const std::vector<WindowLayers>& layers) override;
    int GetOpenWindowsCount(WindowLayers layer) override;
    std::map<WindowLayers, int> GetOpenWindowsCount(
        const std::vector<WindowLayers>& layers) override;
    bool IsWindowUnique(WindowLayers layer, const OpenWindowRequestPtr& request) override;
    void RegisterWindowOpen(WindowRef window, WindowLayers layer) override;
    void RegisterWindowClosed(WindowRef window, WindowLayers layer) override;

    std::shared_ptr<IWindowQueueService> WindowQueueService;

private:
    // The layer's slot, added empty when the layer is new.
    WindowRef& Slot(WindowLayers layer);

    // A small ordered register: layers keep the order in which they were first used.
    std::vector<std::pair<WindowLayers, WindowRef>> _openWindowsRegister;
    bool _isInitialized = false;
};

}  // namespace framework::windows
