#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

TweenManager* Tween::Manager() const {
    const auto manager = _manager.lock();
    return manager ? *manager : nullptr;
}

template <class Change>
Tween& Tween::Edit(Change&& change) {
    if (TweenManager* manager = Manager()) {
        if (auto* slot = manager->Live(_slot, _generation)) {
            change(*slot);
        }
    }
    return *this;
}

bool Tween::IsPlaying() const {
    const TweenManager* manager = Manager();
    return manager != nullptr && manager->Live(_slot, _generation) != nullptr;
}

void Tween::Kill(bool complete) {
    TweenManager* manager = Manager();
    if (manager == nullptr || manager->Live(_slot, _generation) == nullptr) {
        return;
    }
    if (complete) {
        manager->CompleteSlot(_slot);
    } else {
        manager->KillSlot(_slot);
    }
}

Tween& Tween::SetEase(Ease ease) {
    return Edit([ease](auto& slot) { slot.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Edit([seconds](auto& slot) { slot.delay = std::max(seconds, 0.0f); });
}

Tween& Tween::SetLoops(int count, LoopType type) {
    return Edit([count, type](auto& slot) {
        slot.loops = count == 0 ? 1 : count;
        slot.loopType = type;
    });
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    return Edit([ignore](auto& slot) { slot.ignoreTimeScale = ignore; });
}

Tween& Tween::SetLink(const core::Object& owner) {
    return Edit([&owner](auto& slot) { slot.linkAnchor = owner.GetAnchor(); });
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    return Edit([&callback](auto& slot) { slot.onComplete = std::move(callback); });
}

}  // namespace engine::tween
