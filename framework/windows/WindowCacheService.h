#pragma once

#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/serial/Template.h"
#include "framework/windows/IWindowCacheModel.h"
#include "framework/windows/IWindowCacheService.h"
#include "ioc/Injector.h"

namespace framework::windows {

// Loads the window templates of the resource folder "Windows" once and keeps every instance
// made from them, so that each window class has one object reused for every opening.
class WindowCacheService final : public IWindowCacheService {
public:
    void Inject(ioc::Injector& in) {
        in(CacheModel);
        in(_resources);
    }

    void InitializeCachedWindows(WindowManagerRef manager) override;
    void UpdateWindowCache() override;
    void ClearWindowsCache(WindowLayers layer) override;
    void AddWindowToCache(WindowRef windowInstance) override;
    void RemoveWindowFromCache(WindowRef windowInstance) override;
    bool TryGetWindow(std::type_index type, WindowRef& window) override;
    bool IsCacheEmpty() const override { return _windowsCache.empty(); }
    bool IsCacheContains(const WindowRef& baseWindow) const override;
    WindowRef InstantiateWindow(const WindowRef& window, engine::core::Transform& parent) override;

    std::shared_ptr<IWindowCacheModel> CacheModel;

private:
    // A loaded template and the window component of its dormant root, which is only read.
    struct TemplateWindow {
        std::shared_ptr<const engine::serial::Template> source;
        WindowRef window;
    };

    std::shared_ptr<engine::core::Resources> _resources;
    std::vector<TemplateWindow> _windowsCacheResources;
    std::vector<WindowRef> _windowsCache;
};

}  // namespace framework::windows
