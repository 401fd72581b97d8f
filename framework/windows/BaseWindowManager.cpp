/*
 * Runs one window layer: joins the manager registry once the windows model is ready, then shows
 * and hides the layer's windows by scaling them on x and y. A show passes through the shading, the
 * optional sound and ShowAnimation; a hide drops the shading and passes through HideAnimation.
 * Both end in one completion closure, run at once or when a tween completes, which calls the
 * caller's callback before the window's own event. Injection in Start has to come first, since
 * registration relies on the injected members.
 */
#include "framework/windows/BaseWindowManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "ioc/Context.h"
#include "ioc/ContextView.h"

namespace framework::windows {

namespace {

// Keeps the current z, so only x and y change: a local z of 1 with xy 0 gives (0, 0, 1).
engine::math::Vector3 ScaleWith(const engine::core::Transform& transform, float xy) {
    return {xy, xy, transform.GetLocalScale().z};
}

}  // namespace

void BaseWindowManager::Start() {
    View::Start();
    if (std::shared_ptr<ioc::Context> context = ioc::ContextView::ContextFor(GetGameObject())) {
        context->GetInjectionBinder().InjectInto(*this);
    }
    if (_shading) {
        // First among its siblings, so it is drawn behind the windows.
        _shading->GetTransform().SetAsFirstSibling();
        _shading->Hide();
        _shadingClick = _shading->AddClickListener([this] { ShadingClickHandler(); });
    }
    // An absent model counts as ready. Otherwise registration waits for the signal, and the flag
    // records that a listener is attached so that Register or OnDestroy can take it off.
    if (WindowManagerService != nullptr &&
        (WindowsModel == nullptr || WindowsModel->IsInitialized())) {
        Register();
    } else if (Signal != nullptr) {
        Signal->AddListener(this, &BaseWindowManager::Register);
        _listensForInitialization = true;
    }
}

void BaseWindowManager::OnDestroy() {
    View::OnDestroy();
    if (_shading) {
        _shading->RemoveClickListener(_shadingClick);
    }
    // The flag is still set when the signal has not reached Register yet; the listener points at
    // this object, so it must go with it.
    if (_listensForInitialization && Signal != nullptr) {
        Signal->RemoveListener(this, &BaseWindowManager::Register);
    }
    // A manager that never started was never injected.
    if (WindowManagerService != nullptr) {
        WindowManagerService->RemoveWindowManager(Self());
    }
    // When the whole run ends, nothing waits for the manager's windows any more.
    if (!GetRuntime().IsShuttingDown()) {
        _destroyEvent.Invoke();
    }
}

void BaseWindowManager::Register() {
    // Detaches first, so a later dispatch of the signal cannot register the manager a second time.
    if (_listensForInitialization) {
        Signal->RemoveListener(this, &BaseWindowManager::Register);
        _listensForInitialization = false;
    }
    WindowManagerService->RegisterWindowManager(Self());
}

engine::core::Transform& BaseWindowManager::Container() {
    // With no container assigned, the manager's own transform is used and remembered for later
    // calls.
    if (!_container) {
        _container = &GetTransform();
    }
    return *_container;
}

void BaseWindowManager::ShowWindow(WindowRef window, std::function<void()> onShowEvent,
                                   bool isShading) {
    Shading(isShading);
    if (_showSound != nullptr && SoundService != nullptr) {
        SoundService->PlaySound(_showSound);
    }
    ShowAnimation(std::move(window), std::move(onShowEvent));
}

void BaseWindowManager::HideWindow(WindowRef window, AnimationOptions nextWindowAnimation,
                                   std::function<void()> onHideEvent) {
    // The overlay goes as the hide starts, not when its animation ends, and it goes even if the
    // window is null.
    Shading(false);
    HideAnimation(std::move(window), nextWindowAnimation, std::move(onHideEvent));
}

void BaseWindowManager::ShowAnimation(WindowRef window,
                                      std::function<void()> onShowAnimationEvent) {
    if (!window) {
        return;
    }
    auto completed = [window, onShowAnimationEvent = std::move(onShowAnimationEvent)] {
        if (onShowAnimationEvent) {
            onShowAnimationEvent();
        }
        // The caller's callback has already run and the window may be gone by now, so the
        // reference is tested again.
        if (window) {
            window->CompleteShowEvent().Invoke();
        }
    };
    engine::core::Transform& rect = window->RectTransform();
    // The request that opened the window decides whether it animates. A window without a request
    // takes the instant path at the end, where the completion runs inside this call.
    const OpenWindowRequestPtr& request = window->OpenOptions();
    auto* tweens = GetRuntime().GetSystem<engine::tween::TweenManager>();
    // A runtime without tweens shows everything at once.
    if (request != nullptr && request->AnimationOptions == AnimationOptions::None &&
        tweens != nullptr) {
        // The scale is not touched on this path: after a default hide left it at 0, the window's
        // own tween has to bring it back.
        if (std::optional<engine::tween::Tween> own = window->ShowAnimation()) {
            own->SetIgnoreTimeScale().OnComplete(std::move(completed));
            return;
        }
        // Starting from 0 lets the tween grow x and y from 0 to 1; a window already at 1 would
        // otherwise show no motion.
        rect.SetLocalScale(ScaleWith(rect, 0.0f));
        tweens->LocalScale(rect, ScaleWith(rect, 1.0f), _tweenDuration)
            .SetEase(engine::tween::Ease::OutBack)
            .SetIgnoreTimeScale()
            .SetLink(*this)
            .OnComplete(std::move(completed));
        return;
    }
    rect.SetLocalScale(ScaleWith(rect, 1.0f));
    completed();
}

void BaseWindowManager::HideAnimation(WindowRef window, AnimationOptions nextWindowAnimation,
                                      std::function<void()> onHideAnimationEvent) {
    if (!window) {
        engine::core::Log::Warning("Window is null, " + WindowLayerName(WindowLayer()));
        return;
    }
    auto completed = [this, window, onHideAnimationEvent = std::move(onHideAnimationEvent)] {
        if (onHideAnimationEvent) {
            onHideAnimationEvent();
        }
        OnCloseHandler(window);
    };
    engine::core::Transform& rect = window->RectTransform();
    auto* tweens = GetRuntime().GetSystem<engine::tween::TweenManager>();
    // The option describes the window that comes next and is passed in by the caller; the request
    // that opened this window is not consulted.
    if (nextWindowAnimation == AnimationOptions::Instant || tweens == nullptr) {
        rect.SetLocalScale(ScaleWith(rect, 0.0f));
        completed();
        return;
    }
    if (std::optional<engine::tween::Tween> own = window->HideAnimation()) {
        own->SetIgnoreTimeScale().OnComplete(std::move(completed));
        return;
    }
    tweens->LocalScale(rect, ScaleWith(rect, 0.0f), _tweenDuration)
        .SetEase(engine::tween::Ease::InBack)
        .SetIgnoreTimeScale()
        .SetLink(*this)
        .OnComplete(std::move(completed));
}

void BaseWindowManager::OnCloseHandler(WindowRef window) {
    if (window) {
        window->CompleteHideEvent().Invoke();
    }
}

void BaseWindowManager::Shading(bool isShading) {
    if (!_shading) {
        return;
    }
    if (isShading) {
        _shading->Show();
    } else {
        _shading->Hide();
    }
}

void BaseWindowManager::ShadingClickHandler() {
    // Only asks for the close: the signal carries the layer, and nothing is hidden here.
    CloseWindowSignal->Dispatch(WindowLayer());
}

}  // namespace framework::windows
