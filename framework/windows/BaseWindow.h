#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/windows/IBaseWindow.h"
#include "framework/windows/IWindowManager.h"
#include "ioc/View.h"

namespace framework::windows {

// Base of every window component: a view that the window service enables, shows, hides and
// disables, and that asks for its layer to close through StartHideEvent (its optional close
// button calls Hide()).
class BaseWindow : public ioc::View, public IBaseWindow {
public:
    const OpenWindowRequestPtr& OpenOptions() const final { return _openOptions; }
    void SetOpenOptions(OpenWindowRequestPtr request) final { _openOptions = std::move(request); }
    engine::core::Event<>& CompleteShowEvent() final { return _completeShowEvent; }
    HideWindowEvent& StartHideEvent() final { return _startHideEvent; }
    engine::core::Event<>& CompleteHideEvent() final { return _completeHideEvent; }
    engine::core::Sink<> DestroyEvent() final { return _destroyEvent; }
    engine::core::Transform& RectTransform() final { return GetTransform(); }
    void SetWindowInitialized(bool isInitialized) final { _isWindowInitialized = isInitialized; }
    bool IsWindowInitialized() const final { return _isWindowInitialized; }
    bool IsClosable() const final { return _isClosable; }
    void SetIsClosable(bool isClosable) final { _isClosable = isClosable; }
    void EnableWindow() final;
    void DisableWindow() final;
    // Does nothing until the window is open: a window still showing cannot be closed this way.
    void Hide() override;
    std::optional<engine::tween::Tween> ShowAnimation() override { return std::nullopt; }
    std::optional<engine::tween::Tween> HideAnimation() override { return std::nullopt; }

    // This window as the window system refers to it.
    WindowRef Self() { return WindowRef(static_cast<IBaseWindow*>(this), *this); }

    template <class V>
    void VisitFields(V& v) {
        v("IsClosable", _isClosable);
        v("CloseButton", CloseButton);
    }

    engine::core::Ref<engine::ui::Button> CloseButton;

protected:
    // Concrete windows that refresh themselves on opening call this first.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ListenToCloseButton(bool listen);

    engine::core::Event<> _completeShowEvent;
    HideWindowEvent _startHideEvent;
    engine::core::Event<> _completeHideEvent;
    engine::core::Event<> _destroyEvent;
    OpenWindowRequestPtr _openOptions;
    bool _isClosable = true;
    bool _isWindowInitialized = false;
    engine::core::ListenerId _closeClick = engine::core::ListenerId::None;
};

}  // namespace framework::windows
