#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/api/windows/WindowVocabulary.h"

namespace framework::api::windows {

// The register of open windows: at most one per layer. Window classes are named by their type.
class IWindowsModel {
public:
    using WindowLayers = framework::windows::WindowLayers;
    using WindowRef = engine::core::Ref<framework::windows::IBaseWindow>;

    virtual ~IWindowsModel() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    // Every layer used so far, whether or not it holds a window now.
    virtual std::vector<WindowLayers> GetWindowRegisterKeys() = 0;
    virtual bool IsWindowOpened(std::type_index type) = 0;
    virtual std::map<std::type_index, bool> IsWindowOpened(
        const std::vector<std::type_index>& types) = 0;
    virtual bool TryGetOpenWindows(WindowLayers layer, WindowRef& window) = 0;
    virtual WindowRef GetOpenWindows(WindowLayers layer) = 0;
    // Nothing at all when the layers include All and no layer holds a window.
    virtual std::optional<std::map<WindowLayers, WindowRef>> GetOpenWindows(
        const std::vector<WindowLayers>& layers) = 0;
    virtual int GetOpenWindowsCount(WindowLayers layer) = 0;
    virtual std::map<WindowLayers, int> GetOpenWindowsCount(
        const std::vector<WindowLayers>& layers) = 0;
    virtual bool IsWindowUnique(
        WindowLayers layer,
        const std::shared_ptr<framework::windows::OpenWindowRequest>& request) = 0;
    virtual void RegisterWindowOpen(WindowRef window, WindowLayers layer) = 0;
    virtual void RegisterWindowClosed(WindowRef window, WindowLayers layer) = 0;
};

}  // namespace framework::api::windows
