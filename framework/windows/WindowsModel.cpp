/*
 * Keeps one slot per layer for its open window and answers queries by walking that list. Slot is
 * the one place that adds entries, and the two Register methods are its callers. Closing a window
 * empties the slot but keeps the entry, so the register keys can include layers with nothing open.
 * The queries read WindowLayers::All as a wildcard, not as a layer of its own.
 */
#include "framework/windows/WindowsModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/windows/WindowClassName.h"
#include "ioc/TypeName.h"

namespace framework::windows {

namespace {

const std::string& Name() {
    static const std::string name = ioc::ShortTypeName<WindowsModel>();
    return name;
}

}  // namespace

// The reference points into the vector, so a later call that adds a layer can invalidate it. Use
// it before asking for another slot.
WindowRef& WindowsModel::Slot(WindowLayers layer) {
    for (auto& [key, window] : _openWindowsRegister) {
        if (key == layer) {
            return window;
        }
    }
    return _openWindowsRegister.emplace_back(layer, WindowRef{}).second;
}

std::vector<WindowLayers> WindowsModel::GetWindowRegisterKeys() {
    std::vector<WindowLayers> keys;
    for (const auto& entry : _openWindowsRegister) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Compares concrete classes: an open window of a subclass does not count as its base type.
bool WindowsModel::IsWindowOpened(std::type_index type) {
    return std::any_of(_openWindowsRegister.begin(), _openWindowsRegister.end(),
                       [type](const auto& entry) {
                           IBaseWindow* window = entry.second.Get();
                           return window != nullptr && std::type_index(typeid(*window)) == type;
                       });
}

std::map<std::type_index, bool> WindowsModel::IsWindowOpened(
    const std::vector<std::type_index>& types) {
    std::map<std::type_index, bool> opened;
    for (std::type_index type : types) {
        // A type listed twice gets one entry, as emplace keeps the first.
        opened.emplace(type, IsWindowOpened(type));
    }
    return opened;
}

bool WindowsModel::TryGetOpenWindows(WindowLayers layer, WindowRef& window) {
    // The caller's reference is overwritten even when the result is false.
    window = GetOpenWindows(layer);
    return static_cast<bool>(window);
}

WindowRef WindowsModel::GetOpenWindows(WindowLayers layer) {
    // All names no single window, so the answer is empty.
    if (layer == WindowLayers::All) {
        return {};
    }
    for (const auto& [key, window] : _openWindowsRegister) {
        if (key == layer) {
            return window;
        }
    }
    return {};
}

std::optional<std::map<WindowLayers, WindowRef>> WindowsModel::GetOpenWindows(
    const std::vector<WindowLayers>& layers) {
    std::map<WindowLayers, WindowRef> windows;
    // All anywhere in the list overrides the other layers and returns filled slots only, or
    // nullopt when there are none. Without it, each requested layer gets an entry, even an empty
    // one. With one layer open and a second empty, {All} yields one entry, while naming both
    // yields two.
    if (std::find(layers.begin(), layers.end(), WindowLayers::All) != layers.end()) {
        for (const auto& [key, window] : _openWindowsRegister) {
            if (window) {
                windows.emplace(key, window);
            }
        }
        if (windows.empty()) {
            return std::nullopt;
        }
        return windows;
    }
    for (WindowLayers layer : layers) {
        windows.emplace(layer, GetOpenWindows(layer));
    }
    return windows;
}

int WindowsModel::GetOpenWindowsCount(WindowLayers layer) {
    if (layer == WindowLayers::All) {
        return static_cast<int>(
            std::count_if(_openWindowsRegister.begin(), _openWindowsRegister.end(),
                          [](const auto& entry) { return static_cast<bool>(entry.second); }));
    }
    return GetOpenWindows(layer) ? 1 : 0;
}

std::map<WindowLayers, int> WindowsModel::GetOpenWindowsCount(
    const std::vector<WindowLayers>& layers) {
    std::map<WindowLayers, int> counts;
    for (WindowLayers layer : layers) {
        counts.emplace(layer, GetOpenWindowsCount(layer));
    }
    return counts;
}

// A free layer is unique at once, without asking the queue. On an occupied layer, the request that
// the open window already holds is refused; any other is left to the queue service, and without
// that service it counts as unique.
bool WindowsModel::IsWindowUnique(WindowLayers layer, const OpenWindowRequestPtr& request) {
    WindowRef open = GetOpenWindows(layer);
    if (!open) {
        return true;
    }
    if (request != nullptr && request->Type && IsWindowOpened(*request->Type) &&
        open->OpenOptions() == request) {
        return false;
    }
    return WindowQueueService == nullptr || WindowQueueService->IsWindowQueueUnique(layer, request);
}

void WindowsModel::RegisterWindowOpen(WindowRef window, WindowLayers layer) {
    if (!window) {
        engine::core::Log::Warning("Window is null. Layer: " + WindowLayerName(layer) + ". " +
                                   Name());
        return;
    }
    WindowRef& slot = Slot(layer);
    if (slot == window) {
        engine::core::Log::Warning("Window " + WindowClassName(*window) +
                                   " in layer: " + WindowLayerName(layer) +
                                   " is already registered as open!. " + Name());
        return;
    }
    // Replaces whatever other window the slot held. The total logged next is counted after this,
    // so it includes the new window.
    slot = window;
    engine::core::Log::Info("Registering window " + WindowClassName(*window) + " (layer: " +
                            WindowLayerName(layer) + ") as open." + " Total windows open: " +
                            std::to_string(GetOpenWindowsCount(WindowLayers::All)) + ". " + Name());
}

void WindowsModel::RegisterWindowClosed(WindowRef window, WindowLayers layer) {
    if (!window) {
        engine::core::Log::Warning("Window is null. Layer: " + WindowLayerName(layer) + ". " +
                                   Name());
        return;
    }
    WindowRef& slot = Slot(layer);
    // Only the window in the slot can clear it, so a late close of a replaced window leaves its
    // successor registered and just logs a warning.
    if (slot == window) {
        slot.Reset();
        engine::core::Log::Info(
            "Layer: " + WindowLayerName(layer) + " is closed. " + "Total windows open: " +
            std::to_string(GetOpenWindowsCount(WindowLayers::All)) + " " + Name());
        return;
    }
    engine::core::Log::Warning("Window " + WindowClassName(*window) +
                               " in layer: " + WindowLayerName(layer) + " " +
                               "is already registered as closed!. " + Name());
}

}  // namespace framework::windows
