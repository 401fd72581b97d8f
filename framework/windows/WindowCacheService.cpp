/*
 * Keeps two lists: window templates loaded from resources, and live instances copied from them.
 * The templates come from UpdateWindowCache, so it has to run before InitializeCachedWindows or
 * InstantiateWindow can find one to copy. InitializeCachedWindows stores its copies itself, while
 * InstantiateWindow only returns the copy and leaves AddWindowToCache to the caller. A reference
 * can outlive its window, so lookups test it before use.
 */
#include "framework/windows/WindowCacheService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/SceneReader.h"
#include "framework/windows/BaseWindow.h"
#include "ioc/TypeName.h"

namespace framework::windows {

namespace {

std::string Name() {
    return ioc::ShortTypeName<WindowCacheService>();
}

// Compares the exact runtime class, so a window of a derived class does not match its base. A null
// reference matches nothing.
bool IsOfClass(const WindowRef& window, std::type_index type) {
    IBaseWindow* target = window.Get();
    return target != nullptr && std::type_index(typeid(*target)) == type;
}

}  // namespace

void WindowCacheService::InitializeCachedWindows(WindowManagerRef manager) {
    if (!manager || CacheModel == nullptr) {
        return;
    }
    const WindowLayers layer = manager->WindowLayer();
    for (std::type_index type : CacheModel->GetWindowCache()) {
        auto found = std::find_if(_windowsCacheResources.begin(), _windowsCacheResources.end(),
                                  [&](const TemplateWindow& entry) {
                                      // The class test also rules out a null reference, so it has
                                      // to stand before the call for the layer.
                                      return IsOfClass(entry.window, type) &&
                                             entry.window->WindowLayer() == layer;
                                  });
        if (found == _windowsCacheResources.end()) {
            // Either no template has this class or it belongs to another layer, and is then made
            // when that layer's manager is passed in.
            continue;
        }
        if (WindowRef instance = InstantiateWindow(found->window, manager->Container())) {
            _windowsCache.push_back(instance);
        }
    }
}

void WindowCacheService::UpdateWindowCache() {
    if (_resources == nullptr) {
        return;
    }
    auto templates = _resources->LoadAll<engine::serial::Template>("Windows");
    if (templates.empty()) {
        return;
    }
    for (auto& source : templates) {
        // Templates are dormant objects that are only read; the window system never changes
        // them, it copies them.
        auto& root = const_cast<engine::core::GameObject&>(source->Root());
        if (auto* window = root.GetComponent<BaseWindow>()) {
            // The source is kept beside the window because InstantiateWindow finds the entry by
            // its window but copies from the source.
            _windowsCacheResources.push_back({source, window->Self()});
        }
    }
    _resources->UnloadUnusedAssets();
}

// Drops references only; the window objects themselves are not destroyed here.
void WindowCacheService::ClearWindowsCache(WindowLayers layer) {
    if (_windowsCache.empty()) {
        engine::core::Log::Warning("Windows cache collection is empty. " + Name());
        return;
    }
    // Instances already destroyed with their container go too.
    std::erase_if(_windowsCache, [layer](const WindowRef& window) {
        // The null test comes first because a destroyed window cannot be asked for its layer.
        return !window || window->WindowLayer() == layer;
    });
}

void WindowCacheService::AddWindowToCache(WindowRef windowInstance) {
    _windowsCache.push_back(std::move(windowInstance));
}

void WindowCacheService::RemoveWindowFromCache(WindowRef windowInstance) {
    auto found = std::find(_windowsCache.begin(), _windowsCache.end(), windowInstance);
    if (found != _windowsCache.end()) {
        _windowsCache.erase(found);
    }
}

// Instances win over templates, so an existing window is reused before a new one is made. The
// result may be a template, which must be copied before it is shown; IsCacheContains tells the two
// apart, as it searches the instances only.
bool WindowCacheService::TryGetWindow(std::type_index type, WindowRef& window) {
    for (const WindowRef& instance : _windowsCache) {
        if (IsOfClass(instance, type)) {
            window = instance;
            return true;
        }
    }
    for (const TemplateWindow& entry : _windowsCacheResources) {
        if (IsOfClass(entry.window, type)) {
            window = entry.window;
            return true;
        }
    }
    engine::core::Log::Warning("Loaded window is empty. " + Name());
    window.Reset();
    return false;
}

bool WindowCacheService::IsCacheContains(const WindowRef& baseWindow) const {
    return baseWindow &&
           std::find(_windowsCache.begin(), _windowsCache.end(), baseWindow) != _windowsCache.end();
}

WindowRef WindowCacheService::InstantiateWindow(const WindowRef& window,
                                                engine::core::Transform& parent) {
    // Matches by identity, not by class: passing a live instance instead of its template finds
    // nothing and returns null.
    auto found = std::find_if(_windowsCacheResources.begin(), _windowsCacheResources.end(),
                              [&](const TemplateWindow& entry) { return entry.window == window; });
    if (found == _windowsCacheResources.end()) {
        return {};
    }
    auto* reader = parent.GetRuntime().GetSystem<engine::serial::SceneReader>();
    if (reader == nullptr) {
        engine::core::Log::Error("Windows: no scene reader to copy " + found->source->GetFile());
        return {};
    }
    engine::core::GameObject& copy = reader->Instantiate(*found->source, &parent);
    auto* instance = copy.GetComponent<BaseWindow>();
    return instance != nullptr ? instance->Self() : WindowRef{};
}

}  // namespace framework::windows
