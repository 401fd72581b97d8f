/*
 * Keeps a list of layer and manager pairs and finds managers by layer. The window cache follows
 * it: registering a manager has the cache service initialize cached windows for it, and removing
 * one clears the cache of its layer. The reference to a destroyed manager tests false, so its
 * entry can stay in the list without blocking the layer.
 */
#include "framework/windows/WindowManagerService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "ioc/TypeName.h"

namespace framework::windows {

namespace {

std::string Name() {
    return ioc::ShortTypeName<WindowManagerService>();
}

}  // namespace

void WindowManagerService::RegisterWindowManager(ManagerRef manager) {
    if (!manager) {
        return;
    }
    const WindowLayers layer = manager->WindowLayer();
    auto found = std::find_if(_windowManagers.begin(), _windowManagers.end(),
                              [layer](const auto& entry) { return entry.first == layer; });
    // A manager destroyed without being removed no longer holds its layer.
    if (found != _windowManagers.end() && found->second) {
        engine::core::Log::Warning("Window manager is exist with layer: " + WindowLayerName(layer) +
                                   ". " + Name());
        return;
    }
    if (found != _windowManagers.end()) {
        // Reuses the stale entry, which keeps one entry per layer.
        found->second = manager;
    } else {
        _windowManagers.emplace_back(layer, manager);
    }
    // Reached only by an accepted manager, which can already be looked up by its layer during this
    // call.
    WindowCacheService->InitializeCachedWindows(manager);
}

void WindowManagerService::RemoveWindowManager(ManagerRef manager) {
    if (!manager) {
        return;
    }
    const WindowLayers layer = manager->WindowLayer();
    auto found = std::find_if(_windowManagers.begin(), _windowManagers.end(),
                              [layer](const auto& entry) { return entry.first == layer; });
    if (found == _windowManagers.end()) {
        engine::core::Log::Warning(
            "Window manager is empty in current layer: " + WindowLayerName(layer) + ". " + Name());
        return;
    }
    // The entry goes first, so the layer has no manager any more while its windows are cleared.
    _windowManagers.erase(found);
    // At the end of the run the service may already have let its injections go.
    if (WindowCacheService != nullptr) {
        WindowCacheService->ClearWindowsCache(layer);
    }
}

bool WindowManagerService::TryGetWindowManager(WindowLayers layer, ManagerRef& manager) {
    for (const auto& [key, registered] : _windowManagers) {
        if (key == layer && registered) {
            manager = registered;
            return true;
        }
    }
    engine::core::Log::Warning("Window managers collection is empty. " + Name());
    // Emptied on failure, so a caller does not go on with a manager left from an earlier lookup.
    manager.Reset();
    return false;
}

}  // namespace framework::windows
