#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace engine::tween {

class TweenManager;

// What tween and sequence handles share: the slot they name in their manager, checked by
// generation, so a handle of a finished tween (or of a manager that is gone) is inert.
class TweenHandle {
public:
    // True from creation (the delay included) until it completes or is killed.
    bool IsPlaying() const;
    // Stops it. With complete it first jumps to its end (a sequence plays the rest of its
    // timeline at once: end values, callbacks and completions in timeline order) and its
    // completion callback runs, inside this call. Does nothing on an inert handle.
    void Kill(bool complete = false);

protected:
    TweenHandle() = default;
    TweenHandle(std::weak_ptr<TweenManager*> manager, uint32_t slot, uint32_t generation)
        : _manager(std::move(manager)), _slot(slot), _generation(generation) {}

    // The manager while it exists.
    TweenManager* Manager() const;
    // Applies change to the slot while the handle is live.
    template <class Change>
    void Apply(Change&& change) const;

    std::weak_ptr<TweenManager*> _manager;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

}  // namespace engine::tween
