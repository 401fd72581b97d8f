#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Sink.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/windows/OpenWindowRequest.h"
#include "framework/windows/WindowLayers.h"

namespace framework::windows {

// Raised by a window that wants its layer closed.
using HideWindowEvent = engine::core::Event<WindowLayers>;

// What the window system knows of a window: its layer, the request that opened it, its
// animation events and the steps of its opening and closing.
class IBaseWindow {
public:
    virtual ~IBaseWindow() = default;

    virtual WindowLayers WindowLayer() const = 0;
    virtual const OpenWindowRequestPtr& OpenOptions() const = 0;
    virtual void SetOpenOptions(OpenWindowRequestPtr request) = 0;
    virtual engine::core::Event<>& CompleteShowEvent() = 0;
    virtual HideWindowEvent& StartHideEvent() = 0;
    virtual engine::core::Event<>& CompleteHideEvent() = 0;
    // Raised when the window's component is destroyed before the run ends, so an open in
    // progress is not awaited.
    virtual engine::core::Sink<> DestroyEvent() = 0;
    // The target of the show and hide scale tweens (the UI rectangle once windows are UI).
    virtual engine::core::Transform& RectTransform() = 0;
    virtual void SetWindowInitialized(bool isInitialized) = 0;
    virtual bool IsWindowInitialized() const = 0;
    virtual bool IsClosable() const = 0;
    virtual void SetIsClosable(bool isClosable) = 0;
    virtual void EnableWindow() = 0;
    virtual void DisableWindow() = 0;
    virtual void Hide() = 0;
    // A tween of its own replaces the manager's default scale tween; nothing keeps that one.
    virtual std::optional<engine::tween::Tween> ShowAnimation() = 0;
    virtual std::optional<engine::tween::Tween> HideAnimation() = 0;
};

}  // namespace framework::windows
