/*
 * Window managers are registered here and then found by the layer they serve.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/api/windows/WindowVocabulary.h"

namespace framework::api::windows {

// The registry of window managers, one per layer.
class IWindowManagerService {
public:
    using WindowLayers = framework::windows::WindowLayers;
    using ManagerRef = engine::core::Ref<framework::windows::IWindowManager>;

    virtual ~IWindowManagerService() = default;

    virtual void RegisterWindowManager(ManagerRef manager) = 0;
    // Removal takes the manager itself, not its layer, so the caller must still hold the reference
    // it registered.
    virtual void RemoveWindowManager(ManagerRef manager) = 0;
    virtual bool TryGetWindowManager(WindowLayers layer, ManagerRef& manager) = 0;
};

}  // namespace framework::api::windows
