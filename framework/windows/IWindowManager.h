#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Sink.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/windows/AnimationOptions.h"
#include "framework/windows/IBaseWindow.h"
#include "framework/windows/WindowLayers.h"

namespace framework::windows {

using WindowRef = engine::core::Ref<IBaseWindow>;

// The owner of one layer: hosts its window instances and shows and hides them. Each completion
// callback runs once its animation has completed, inside the call when it is instant.
class IWindowManager {
public:
    virtual ~IWindowManager() = default;

    virtual WindowLayers WindowLayer() const = 0;
    virtual engine::core::Transform& Container() = 0;
    virtual void ShowWindow(WindowRef window, std::function<void()> onShowEvent,
                            bool isShading) = 0;
    virtual void HideWindow(WindowRef window, AnimationOptions nextWindowAnimation,
                            std::function<void()> onHideEvent) = 0;
    // Raised when the manager is destroyed before the run ends, after it left the registry: its
    // pending show and hide callbacks will never run.
    virtual engine::core::Sink<> DestroyEvent() = 0;
};

using WindowManagerRef = engine::core::Ref<IWindowManager>;

}  // namespace framework::windows
