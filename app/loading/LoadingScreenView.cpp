/*
 * Shows boot progress on two optional bars, one that jumps to each value and one that glides after
 * it, along with stage names. Initialize sets the range, SetProgress moves the bars, and
 * HideLoadingScreen fills them, fades the screen and destroys its object. A single routine handle
 * drives the gliding bar, and it is stopped before anything else takes that bar over. Traces mark
 * the screen as shown, progressing and hidden.
 */
#include "app/loading/LoadingScreenView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/tween/TweenManager.h"

namespace app::loading {

namespace {

// The fade waits this long after the boot is done, so the filled bars are seen.
constexpr float FadeDelay = 0.5f;

// Lands exactly on the target once it is within one step, so the bar neither overshoots nor
// trembles around it.
float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return current + (target > current ? maxStep : -maxStep);
}

}  // namespace

// Gives units per second, and larger gaps close in less time: a gap of 4 moves at 2 and takes 2
// seconds, a gap of 2 at 0.5 takes 4, and a gap of 0.5 at 0.05 takes 10.
float LoadingScreenView::AnimationSpeed(float distance) {
    if (distance >= 3.0f) {
        return distance * 0.5f;
    }
    if (distance >= 1.0f) {
        return distance * 0.25f;
    }
    return distance * 0.1f;
}

void LoadingScreenView::Initialize(int commandCount) {
    // Five commands give a maximum of 4. The floor of 1 keeps the range from being empty and
    // StageFor from dividing by zero.
    _maxValue = std::max(1, commandCount - 1);
    StopRoutine(_barAnimation);
    _barAnimation = {};
    for (engine::ui::Slider* bar : {_loadingProgress.Get(), _animateProgress.Get()}) {
        if (bar != nullptr) {
            bar->SetMinValue(0.0f);
            bar->SetMaxValue(static_cast<float>(_maxValue));
            bar->SetValueWithoutNotify(0.0f);
        }
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1.0f);
    }
    _shown = true;
    EmitTrace("shown", 0);
}

void LoadingScreenView::SetProgress(int value) {
    if (_loadingProgress) {
        _loadingProgress->SetValueWithoutNotify(static_cast<float>(value));
    }
    if (!_loadingStageText.empty() && !_loadingStageNames.empty()) {
        // StageFor counts from 1, hence the subtraction; the check above ensures there is at least
        // one name.
        const std::string& name = _loadingStageNames[StageFor(value) - 1];
        for (const auto& text : _loadingStageText) {
            if (text) {
                text->SetText(name);
            }
        }
    }
    if (_animateProgress) {
        // Two routines with different targets would pull the bar back and forth, so the old one
        // stops first.
        StopRoutine(_barAnimation);
        _barAnimation = StartRoutine(AnimateProgress(static_cast<float>(value)));
    }
    EmitTrace("progress", value);
}

int LoadingScreenView::StageFor(int value) const {
    // The plain bar's range, or the one the screen was initialised with when it has none.
    const int maximum = _loadingProgress
                            ? std::max(1, static_cast<int>(_loadingProgress->GetMaxValue()))
                            : _maxValue;
    const int names = static_cast<int>(_loadingStageNames.size());
    // Computes value * names / maximum rounded up, in 64 bits so the product can't overflow. With
    // 3 names and a maximum of 4, the values 1, 2, 3 and 4 give stages 1, 2, 3 and 3; 0 gives 0,
    // which the clamp lifts to 1. The clamp needs at least one name.
    const long long scaled = static_cast<long long>(std::max(value, 0)) * names;
    const int stage = static_cast<int>((scaled + maximum - 1) / maximum);
    return std::clamp(stage, 1, names);
}

engine::core::Routine LoadingScreenView::AnimateProgress(float target) {
    if (!_animateProgress) {
        co_return;
    }
    // The speed is set once, from where the bar is when the animation starts.
    const float speed = AnimationSpeed(std::abs(target - _animateProgress->GetValue()));
    const engine::core::Time& time = GetRuntime().GetTime();
    // Reaching the target doesn't end the loop; it holds the bar there until the routine is
    // stopped or the bar is gone.
    while (true) {
        co_await engine::core::NextFrame{};
        // Fetched again after each wait, since the bar may have been destroyed between frames.
        engine::ui::Slider* bar = _animateProgress.Get();
        if (bar == nullptr) {
            co_return;
        }
        bar->SetValueWithoutNotify(
            MoveTowards(bar->GetValue(), target, speed * time.UnscaledDeltaTime()));
    }
}

void LoadingScreenView::HideLoadingScreen() {
    // The flag is not reset here, so a second call can't start another fade.
    if (_hiding) {
        return;
    }
    _hiding = true;
    if (_loadingProgress) {
        _loadingProgress->SetValueWithoutNotify(_loadingProgress->GetMaxValue());
    }
    if (!_loadingStageText.empty() && !_loadingStageNames.empty() && _currentCommandText) {
        _currentCommandText->SetText(_loadingStageNames.back());
    }
    // The routine would keep dragging the bar towards its old target against the tween below.
    StopRoutine(_barAnimation);
    _barAnimation = {};

    auto* tweens = GetRuntime().GetSystem<engine::tween::TweenManager>();
    // With no tween system there is nothing to fade with, so the screen goes at once.
    if (tweens == nullptr) {
        DestroyLoadingScreen();
        return;
    }
    if (engine::ui::Slider* bar = _animateProgress.Get()) {
        // The callbacks hold a checked reference rather than the raw pointer, because they run on
        // later frames when the slider may be gone.
        const engine::core::Ref<engine::ui::Slider> animated = _animateProgress;
        tweens
            ->Float([animated] { return animated ? animated->GetValue() : 0.0f; },
                    [animated](float value) {
                        if (animated) {
                            animated->SetValueWithoutNotify(value);
                        }
                    },
                    bar->GetMaxValue(), _hideTime * 0.5f, bar)
            .SetIgnoreTimeScale();
    }
    // With a _hideTime of 1 the bar fills during the first 0.5 seconds, while the fade starts at
    // 0.5 and ends at 1.5. Without a canvas group the delayed call destroys the screen at the same
    // 1.5 seconds. Both are linked to the object because their callbacks capture this.
    if (_canvasGroup) {
        tweens->Opacity(*_canvasGroup, *_canvasGroup, 0.0f, _hideTime)
            .SetDelay(FadeDelay)
            .SetIgnoreTimeScale()
            .SetLink(GetGameObject())
            .OnComplete([this] { DestroyLoadingScreen(); });
    } else {
        tweens
            ->DelayedCall(
                FadeDelay + _hideTime, [this] { DestroyLoadingScreen(); }, true)
            .SetLink(GetGameObject());
    }
}

void LoadingScreenView::DestroyLoadingScreen() {
    GetRuntime().Destroy(GetGameObject());
}

void LoadingScreenView::UpdateCurrentCommandText(const std::string& name) {
    if (_enableDebug && _currentCommandText) {
        _currentCommandText->SetText(name);
    }
}

void LoadingScreenView::OnDestroy() {
    View::OnDestroy();
    // Shutting the run down takes the screen along; that is not the screen being hidden.
    if (_shown && !GetRuntime().IsShuttingDown()) {
        // A screen destroyed before Initialize, such as one with LoadOnStart off, never counted as
        // shown and sends no hidden trace.
        EmitTrace("hidden", _maxValue);
    }
}

void LoadingScreenView::EmitTrace(const char* state, int value) {
    if (auto* trace = GetRuntime().GetSystem<engine::core::Trace>()) {
        trace->Emit("loading-screen", {{"state", state}, {"value", value}, {"max", _maxValue}});
    }
}

}  // namespace app::loading
