/*
 * Fades the overlay's image in and out and passes taps on to listeners. Show and Hide both go
 * through Fade, which holds one tween at a time, and the object is deactivated only once the fade
 * out completes.
 */
#include "framework/ui/ShadingUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace framework::ui {

void ShadingUI::OnEnable() {
    // Resets the tap lock, so one left from an earlier showing does not carry over.
    _isClickable = IsClickableDefault;
}

void ShadingUI::Start() {
    View::Start();
    if (!_image) {
        ContextSetImage();
    }
}

void ShadingUI::ContextSetImage() {
    _image = GetComponent<engine::ui::Image>();
}

void ShadingUI::Show() {
    GetGameObject().SetActive(true);
    Fade(_fadeTarget, nullptr);
}

void ShadingUI::Hide() {
    if (!GetGameObject().ActiveSelf()) {
        return;
    }
    Fade(0.0f, [this] { GetGameObject().SetActive(false); });
}

void ShadingUI::Fade(float to, std::function<void()> onComplete) {
    // An older fade must stop first, or two would drive the opacity at once and an earlier Hide
    // could still deactivate an overlay just shown again.
    _tween.Kill();
    // Before its first frame the overlay may not have looked up its image yet.
    if (!_image) {
        ContextSetImage();
    }
    auto* tweens = GetRuntime().GetSystem<engine::tween::TweenManager>();
    // With nothing to animate, the end state is set at once and the callback still runs, so Hide
    // deactivates the object either way.
    if (!_image || tweens == nullptr) {
        if (_image) {
            _image->SetOpacity(to);
        }
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Window animations ignore the game's time scale, and so does the dimming behind them.
    _tween = tweens->Opacity(*_image, *this, to, _duration).SetIgnoreTimeScale().SetLink(*this);
    if (onComplete) {
        _tween.OnComplete(std::move(onComplete));
    }
}

// The default is set too, so the choice survives the next OnEnable.
void ShadingUI::SetClickableState(bool isEnabled) {
    IsClickableDefault = isEnabled;
    _isClickable = isEnabled;
}

engine::core::ListenerId ShadingUI::AddClickListener(std::function<void()> listener) {
    return _clickEvent.Add(std::move(listener));
}

void ShadingUI::RemoveClickListener(engine::core::ListenerId id) {
    _clickEvent.Remove(id);
}

void ShadingUI::OnPointerClick(const engine::ui::PointerEventData& /*data*/) {
    if (!_isClickable) {
        return;
    }
    StartRoutine(ClickDelay());
    _clickEvent.Invoke();
}

engine::core::Routine ShadingUI::ClickDelay() {
    _isClickable = false;
    // Real time keeps running while the game's time scale is 0, so the lock also ends during a
    // pause.
    co_await engine::core::WaitForSecondsRealtime{_clickDelaySec};
    _isClickable = true;
}

}  // namespace framework::ui
