/*
 * Chainable calls that build and configure a sequence through its handle. Timeline calls pass an
 * item to the manager's AddItem with the slot and generation, while settings go through Edit to
 * the slot itself. Each call returns the same handle, and when the manager is gone it changes
 * nothing.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

// Private and used only by the setters below, so the template's body can stay in this source file.
template <class Change>
Sequence& Sequence::Edit(Change&& change) {
    Apply(std::forward<Change>(change));
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (TweenManager* manager = Manager()) {
        manager->AddItem(_slot, _generation, TweenManager::Item::Kind::Append, &tween, 0.0f, {});
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (TweenManager* manager = Manager()) {
        manager->AddItem(_slot, _generation, TweenManager::Item::Kind::Join, &tween, 0.0f, {});
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenManager* manager = Manager()) {
        // A negative pause is raised to zero, so -0.5 adds an item of no length.
        manager->AddItem(_slot, _generation, TweenManager::Item::Kind::Interval, nullptr,
                         std::max(seconds, 0.0f), {});
    }
    return *this;
}

Sequence& Sequence::AppendCallback(InlineFunction<void()> callback) {
    if (TweenManager* manager = Manager()) {
        manager->AddItem(_slot, _generation, TweenManager::Item::Kind::Callback, nullptr, 0.0f,
                         std::move(callback));
    }
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    return Edit([seconds](auto& slot) { slot.delay = std::max(seconds, 0.0f); });
}

Sequence& Sequence::SetIgnoreTimeScale(bool ignore) {
    return Edit([ignore](auto& slot) { slot.ignoreTimeScale = ignore; });
}

Sequence& Sequence::SetLink(const core::Object& owner) {
    return Edit([&owner](auto& slot) {
        // The link is kept as an anchor and a generation, not as a pointer to the owner.
        slot.linkAnchor = owner.GetAnchor();
        slot.linkGeneration = owner.GetGeneration();
    });
}

Sequence& Sequence::OnComplete(InlineFunction<void()> callback) {
    return Edit([&callback](auto& slot) { slot.onComplete = std::move(callback); });
}

}  // namespace engine::tween
