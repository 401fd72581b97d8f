#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include "engine/tween/InlineFunction.h"
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/IOpacity.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine::core {
class Transform;
}

namespace engine::tween {

// One component of a vector property.
enum class Axis { X, Y, Z };

// Runs tweens, sequences and delayed calls at FramePhase::Tweens, each on the frame's game delta
// (scaled) or on its unscaled delta (SetIgnoreTimeScale).
//
// Semantics:
// - A tween made at any point takes its first step at the next Tweens phase (in the frame it was
//   made in, when made from an update), advancing by that frame's delta; one made from a
//   completion callback during a step waits for the next frame.
// - Targets are absolute. The start value is read when the delay is over, in the step that ends
//   it, so a tween starts from wherever an earlier one left the property. Time left over from the
//   delay in that step already counts towards the tween.
// - A zero duration jumps to the end value on the next step (after the delay) and completes.
// - The end value is exact: a finished tween sets its target's value, whatever the ease.
// - Making a tween of a transform's position (local or world), rotation or scale, or of an
//   opacity, kills (silently) the running stand-alone tween of the same target and property,
//   also when the new one is made to go into a sequence (tweens inside sequences are left); a
//   tween of one axis and one of the whole vector count as the same property, different axes do
//   not. Float tweens replace nothing: they have no identity beyond their functions.
// - A tween or sequence whose target or link object has been destroyed (objects go at the end
//   of the frame they were destroyed in) is killed silently in its next step: no value is
//   written and no callback runs.
// - Within a step, stand-alone tweens and sequences run in the order they were made; each
//   completion callback runs right after its tween wrote its end value, before the next tween
//   steps. In a sequence, items run by their start time on its timeline (a step that crosses
//   several runs them in that order, so a tween ends before the next one reads its start); a
//   tween's callback runs when its part ends, the sequence's own after everything in it.
// - A steady step (tweens running, none starting or ending) allocates nothing.
class TweenManager final : public core::RuntimeSystem {
public:
    explicit TweenManager(const core::Time& time);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Step(core::FramePhase phase) override;
    // One step with these deltas; Step passes the frame's clocks.
    void Advance(float deltaTime, float unscaledDeltaTime);

    Tween LocalPosition(core::Transform& target, const math::Vector3& to, float duration);
    Tween LocalPosition(core::Transform& target, Axis axis, float to, float duration);
    // World position; the start is read in world space too.
    Tween Position(core::Transform& target, const math::Vector3& to, float duration);
    // Turns along the shorter arc (spherical interpolation).
    Tween LocalRotation(core::Transform& target, const math::Quaternion& to, float duration);
    Tween LocalEulerAngles(core::Transform& target, const math::Vector3& degrees, float duration);
    Tween LocalScale(core::Transform& target, const math::Vector3& to, float duration);
    Tween LocalScale(core::Transform& target, Axis axis, float to, float duration);
    // The fade lives while owner (the object implementing or holding target) does.
    Tween Opacity(IOpacity& target, const core::Object& owner, float to, float duration);
    // Any float through its getter and setter; with an owner, the tween dies with it.
    Tween Float(InlineFunction<float()> getter, InlineFunction<void(float)> setter, float to,
                float duration, const core::Object* owner = nullptr);
    // Calls back after this many seconds; a tween with no property.
    Tween DelayedCall(float seconds, InlineFunction<void()> callback, bool ignoreTimeScale = false);
    Sequence CreateSequence();

    // Kills every tween and sequence whose target or link is this object; returns how many. With
    // complete, their callbacks run in no set order.
    int Kill(const core::Object& target, bool complete = false);
    // Stand-alone tweens and sequences that are still playing (a sequence's tweens count as part
    // of it).
    size_t PlayingCount() const;

private:
    friend class TweenHandle;
    friend class Tween;
    friend class Sequence;

    enum class Property : uint8_t {
        None,
        LocalPosition,
        Position,
        LocalRotation,
        LocalScale,
        Opacity,
        Float,
        Sequence,
    };
    enum class State : uint8_t { Free, Alive, Dead };

    struct Item {
        enum class Kind : uint8_t { Append, Join, Interval, Callback };
        Kind kind = Kind::Append;
        bool done = false;
        uint32_t slot = 0;  // the tween of Append and Join
        float interval = 0.0f;
        double start = 0.0;
        InlineFunction<void()> callback;
    };

    // A tween or a sequence. Slots are reused; the generation tells handles apart.
    struct Slot {
        uint32_t generation = 0;
        State state = State::Free;
        Property property = Property::None;
        int axis = -1;  // -1: the whole vector
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        int loops = 1;
        bool started = false;
        bool stepped = false;
        bool member = false;  // stepped by its sequence
        bool ignoreTimeScale = false;
        float delay = 0.0f;
        float duration = 0.0f;
        double elapsed = 0.0;          // since creation, the delay included
        double length = 0.0;           // a sequence's timeline, known once it starts
        const void* target = nullptr;  // identity for replacement
        core::Transform* transform = nullptr;
        IOpacity* opacity = nullptr;
        std::shared_ptr<core::Object::Anchor> targetAnchor;
        std::shared_ptr<core::Object::Anchor> linkAnchor;
        uint32_t targetGeneration = 0;  // the lives of target and link the tween was made in
        uint32_t linkGeneration = 0;
        math::Vector3 from{0.0f};
        math::Vector3 to{0.0f};
        math::Quaternion fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
        math::Quaternion toRotation{1.0f, 0.0f, 0.0f, 0.0f};
        InlineFunction<float()> getter;
        InlineFunction<void(float)> setter;
        InlineFunction<void()> onComplete;
        std::vector<Item> items;
    };

    Tween Make(Property property, core::Transform* transform, int axis, float duration);
    uint32_t Allocate(Property property);
    void Replace(const Slot& made, uint32_t madeIndex);
    Slot* Live(uint32_t slot, uint32_t generation);
    const Slot* Live(uint32_t slot, uint32_t generation) const;

    void StepTween(uint32_t index, float delta);
    // With toEnd the rest of the timeline plays out at once.
    void StepSequence(uint32_t index, float delta, bool toEnd);
    // Writes the value for the slot's elapsed time (or its end value); true once at its end.
    bool Sample(Slot& slot, bool toEnd);
    void ReadStart(Slot& slot);
    void Apply(Slot& slot, float progress);
    static bool Expired(const Slot& slot);
    // Places the items on the timeline once the sequence starts.
    void LayOut(Slot& sequence);

    void Finish(uint32_t index);
    void KillSlot(uint32_t index);
    void CompleteSlot(uint32_t index);
    void Release(uint32_t index);
    // Adds to a sequence that has not started; tween is the one of Append and Join.
    void AddItem(uint32_t sequence, uint32_t generation, Item::Kind kind, const Tween* tween,
                 float interval, InlineFunction<void()> callback);

    const core::Time& _time;
    // Handles watch this to tell whether the manager still exists.
    std::shared_ptr<TweenManager*> _self;
    std::deque<Slot> _slots;  // a deque keeps references stable while callbacks make tweens
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _active;  // stand-alone tweens and sequences, in the order made
    std::vector<std::vector<Item>> _spareItems;  // the storage of finished sequences' items
};

template <class Change>
void TweenHandle::Apply(Change&& change) const {
    if (TweenManager* manager = Manager()) {
        if (auto* slot = manager->Live(_slot, _generation)) {
            change(*slot);
        }
    }
}

}  // namespace engine::tween
