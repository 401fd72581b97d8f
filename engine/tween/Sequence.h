#pragma once

#include <cstdint>
#include "engine/tween/InlineFunction.h"
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine::core {
class Object;
}

namespace engine::tween {

class TweenManager;

// A handle to a timeline of tweens, pauses and callbacks run by a TweenManager as one unit.
// Inert, like a Tween handle, once the sequence has completed or been killed.
//
// A sequence is built before its first step: Append puts a tween at the current end of the
// timeline, Join runs a tween alongside the previous tween (from the same start), AppendInterval
// adds a pause and AppendCallback a call at the current end. A tween given to a sequence leaves
// the manager's own list: the sequence steps it on its own clock (the tween's delay and loops
// count towards its length there; its time-scale setting is the sequence's). A tween that has
// already been stepped, loops forever or belongs to another sequence is refused with a warning,
// and so is anything added after the sequence's first step (its delay included).
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(InlineFunction<void()> callback);

    Sequence& SetDelay(float seconds);
    Sequence& SetIgnoreTimeScale(bool ignore = true);
    Sequence& SetLink(const core::Object& owner);
    // Runs after the last item of the timeline has finished.
    Sequence& OnComplete(InlineFunction<void()> callback);

private:
    friend class TweenManager;

    Sequence(std::weak_ptr<TweenManager*> manager, uint32_t slot, uint32_t generation)
        : TweenHandle(std::move(manager), slot, generation) {}
    // Applies change to the slot while the handle is live.
    template <class Change>
    Sequence& Edit(Change&& change);
};

}  // namespace engine::tween
