#pragma once

#include <cstdint>
#include "engine/tween/InlineFunction.h"
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine::core {
class Object;
}

namespace engine::tween {

class TweenManager;

// How a looping tween starts its next round: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// A handle to one tween or delayed call run by a TweenManager. Copies name the same tween. Once
// the tween has completed or been killed, or its manager is gone, the handle is inert: setters do
// nothing and IsPlaying is false. A default-constructed handle is inert as well.
//
// The setters belong in the call chain that makes the tween, before its first step; a change
// made later applies from the next step on.
class Tween : public TweenHandle {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Seconds before the tween starts and reads its start value.
    Tween& SetDelay(float seconds);
    // Rounds to play; a negative count loops until killed (such a tween never completes).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on the unscaled clock: a time scale of 0 does not stop it.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // The tween is killed silently once this object has been destroyed.
    Tween& SetLink(const core::Object& owner);
    Tween& OnComplete(InlineFunction<void()> callback);

private:
    friend class TweenManager;
    friend class Sequence;

    Tween(std::weak_ptr<TweenManager*> manager, uint32_t slot, uint32_t generation)
        : TweenHandle(std::move(manager), slot, generation) {}
    // Applies change to the slot while the handle is live.
    template <class Change>
    Tween& Edit(Change&& change);
};

}  // namespace engine::tween
