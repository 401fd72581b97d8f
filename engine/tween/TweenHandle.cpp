/*
 * Resolves a handle to its manager and slot, so that calls on a finished tween do nothing.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenManager.h"

namespace engine::tween {

TweenManager* TweenHandle::Manager() const {
    const auto manager = _manager.lock();
    return manager ? *manager : nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenManager* manager = Manager();
    return manager != nullptr && manager->Live(_slot, _generation) != nullptr;
}

void TweenHandle::Kill(bool complete) {
    TweenManager* manager = Manager();
    // CompleteSlot and KillSlot take no generation, so this check keeps an old handle from ending
    // a newer tween in a reused slot.
    if (manager == nullptr || manager->Live(_slot, _generation) == nullptr) {
        return;
    }
    if (complete) {
        manager->CompleteSlot(_slot);
    } else {
        manager->KillSlot(_slot);
    }
}

}  // namespace engine::tween
