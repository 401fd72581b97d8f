#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/api/sound/SoundFileObject.h"
#include "framework/api/windows/IWindowManagerService.h"
#include "framework/api/windows/IWindowsModel.h"
#include "framework/ui/ShadingUI.h"
#include "framework/windows/IWindowManager.h"
#include "framework/windows/WindowSignals.h"
#include "ioc/Injector.h"
#include "ioc/View.h"

namespace framework::windows {

// Base of the scene component that owns one layer: it registers with the manager registry,
// hosts the layer's window instances under its container and shows and hides them with scale
// tweens (0.35 s, OutBack in and InBack out) unless the request is instant. Window animations
// run on the unscaled clock: pausing the game must not stop a window from opening or closing.
class BaseWindowManager : public ioc::View, public IWindowManager {
public:
    void Inject(ioc::Injector& in) {
        in(WindowsModel);
        in(WindowManagerService);
        in(Signal);
        in(CloseWindowSignal);
        in.Optional(SoundService);
    }

    engine::core::Transform& Container() final;
    void ShowWindow(WindowRef window, std::function<void()> onShowEvent, bool isShading) final;
    void HideWindow(WindowRef window, AnimationOptions nextWindowAnimation,
                    std::function<void()> onHideEvent) final;
    engine::core::Sink<> DestroyEvent() final { return _destroyEvent; }
    // What a tap on the shading does: closes this manager's layer.
    virtual void ShadingClickHandler();

    WindowManagerRef Self() { return WindowManagerRef(static_cast<IWindowManager*>(this), *this); }

    template <class V>
    void VisitFields(V& v) {
        v("_container", _container);
        v("_tweenDuration", _tweenDuration);
        v("_shading", _shading);
        v("_showSound", _showSound);
    }

    std::shared_ptr<api::windows::IWindowsModel> WindowsModel;
    std::shared_ptr<api::windows::IWindowManagerService> WindowManagerService;
    std::shared_ptr<WindowServiceInitializedSignal> Signal;
    std::shared_ptr<::framework::windows::CloseWindowSignal> CloseWindowSignal;
    // Plays the manager's show sound, when it has one.
    std::shared_ptr<api::sound::ISoundOperationsService> SoundService;

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void OnCloseHandler(WindowRef window);
    virtual void ShowAnimation(WindowRef window, std::function<void()> onShowAnimationEvent);
    virtual void HideAnimation(WindowRef window, AnimationOptions nextWindowAnimation,
                               std::function<void()> onHideAnimationEvent);
    // Shows or hides the dimming overlay behind the window, when the manager has one.
    virtual void Shading(bool isShading);

    engine::core::Ref<engine::core::Transform> _container;
    float _tweenDuration = 0.35f;
    engine::core::Ref<ui::ShadingUI> _shading;
    // Played as each window of the layer starts to show; none by default.
    std::shared_ptr<const api::sound::SoundFileObject> _showSound;

private:
    void Register();

    bool _listensForInitialization = false;
    engine::core::ListenerId _shadingClick = engine::core::ListenerId::None;
    engine::core::Event<> _destroyEvent;
};

}  // namespace framework::windows
