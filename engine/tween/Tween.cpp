/*
 * Chainable tween setters, each a small change that Edit applies to the manager's slot before
 * returning the same handle.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

template <class Change>
Tween& Tween::Edit(Change&& change) {
    Apply(std::forward<Change>(change));
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([ease](auto& slot) { slot.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Edit([seconds](auto& slot) { slot.delay = std::max(seconds, 0.0f); });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return Edit([count, type](auto& slot) {
        // Zero rounds are stored as one; negative counts pass through unchanged, as they mean
        // endless looping.
        slot.loops = count == 0 ? 1 : count;
        slot.loopType = type;
    });
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    return Edit([ignore](auto& slot) { slot.ignoreTimeScale = ignore; });
}

Tween& Tween::SetLink(const core::Object& owner) {
    return Edit([&owner](auto& slot) {
        slot.linkAnchor = owner.GetAnchor();
        slot.linkGeneration = owner.GetGeneration();
    });
}

Tween& Tween::OnComplete(InlineFunction<void()> callback) {
    // The callback is move-only, so it is captured by reference and moved into the slot, replacing
    // the one set before.
    return Edit([&callback](auto& slot) { slot.onComplete = std::move(callback); });
}

}  // namespace engine::tween
