#pragma once

#include <typeindex>

#include "engine/core/Transform.h"
#include "framework/windows/IWindowManager.h"
#include "framework/windows/WindowLayers.h"

namespace framework::windows {

// The window templates and the instances made from them, reused for every opening.
class IWindowCacheService {
public:
    virtual ~IWindowCacheService() = default;

    // Makes the preload list's windows of the manager's layer.
    virtual void InitializeCachedWindows(WindowManagerRef manager) = 0;
    virtual void UpdateWindowCache() = 0;
    virtual void ClearWindowsCache(WindowLayers layer) = 0;
    virtual void AddWindowToCache(WindowRef windowInstance) = 0;
    virtual void RemoveWindowFromCache(WindowRef windowInstance) = 0;
    // An instance of exactly that class, else its template.
    virtual bool TryGetWindow(std::type_index type, WindowRef& window) = 0;
    virtual bool IsCacheEmpty() const = 0;
    virtual bool IsCacheContains(const WindowRef& baseWindow) const = 0;
    // A new instance of a template's window under parent; null when window is no template.
    virtual WindowRef InstantiateWindow(const WindowRef& window,
                                        engine::core::Transform& parent) = 0;
};

}  // namespace framework::windows
