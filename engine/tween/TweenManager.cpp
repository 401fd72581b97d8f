/*
 * Animates transform, opacity and float values over time, and runs delayed calls and sequences,
 * all out of one pool of slots. The factory methods take a slot, fill it in and return a handle
 * made of its index and generation. Advance walks the active list once per step: a tween adds its
 * delta, Sample turns the elapsed time into a progress, and Apply writes the value. A sequence
 * drives its member tweens itself, from its own timeline. Finishing or killing only marks a slot
 * dead; the sweep at the end of Advance releases it, so indices keep their meaning while callbacks
 * run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::tween {

namespace {

// Exactly b at the end, so finished tweens land on their targets.
float Mix(float a, float b, float progress) {
    // Adding the difference back can miss b through rounding: from 100000000 to 1 the float
    // difference rounds to -100000000, and the sum would be 0.
    return progress == 1.0f ? b : a + (b - a) * progress;
}

math::Vector3 Mix(const math::Vector3& a, const math::Vector3& b, float progress) {
    return progress == 1.0f ? b : a + (b - a) * progress;
}

}  // namespace

// _self holds this manager's address, so the manager has to stay where it was built for as long as
// handles use it.
TweenManager::TweenManager(const core::Time& time)
    : _time(time), _self(std::make_shared<TweenManager*>(this)) {}

TweenManager::~TweenManager() = default;

void TweenManager::Step(core::FramePhase phase) {
    if (phase == core::FramePhase::Tweens) {
        Advance(_time.DeltaTime(), _time.UnscaledDeltaTime());
    }
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    // Tweens made by callbacks during this step join at the end of the list and wait a frame.
    const size_t count = _active.size();
    // Goes by index, not by iterator, because a callback that makes a tween appends to _active and
    // may move its storage.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = _active[i];
        const Slot& slot = _slots[index];
        // Slots killed earlier in this step stay listed until the sweep below. A member gets its
        // time from its sequence, so a step of its own would take it off that timeline.
        if (slot.state != State::Alive || slot.member) {
            continue;
        }
        const float delta = slot.ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        if (slot.property == Property::Sequence) {
            StepSequence(index, delta, false);
        } else {
            StepTween(index, delta);
        }
    }
    // Runs after the stepping, so no slot is reused while the loop above or a running sequence
    // still refers to it by index. The erase keeps the order of the rest, which is the order they
    // step in.
    std::erase_if(_active, [this](uint32_t index) {
        const Slot& slot = _slots[index];
        if (slot.state == State::Alive && !slot.member) {
            return false;
        }
        // A member leaves the list but keeps its slot here, since its sequence still reaches it
        // through Item::slot.
        if (!slot.member) {
            Release(index);
        }
        return true;
    });
}

Tween TweenManager::LocalPosition(core::Transform& target, const math::Vector3& to,
                                  float duration) {
    Tween tween = Make(Property::LocalPosition, &target, -1, duration);
    _slots[tween._slot].to = to;
    return tween;
}

Tween TweenManager::LocalPosition(core::Transform& target, Axis axis, float to, float duration) {
    const int component = static_cast<int>(axis);
    Tween tween = Make(Property::LocalPosition, &target, component, duration);
    _slots[tween._slot].to[component] = to;
    return tween;
}

Tween TweenManager::Position(core::Transform& target, const math::Vector3& to, float duration) {
    Tween tween = Make(Property::Position, &target, -1, duration);
    _slots[tween._slot].to = to;
    return tween;
}

Tween TweenManager::LocalRotation(core::Transform& target, const math::Quaternion& to,
                                  float duration) {
    Tween tween = Make(Property::LocalRotation, &target, -1, duration);
    // The interpolation in Apply needs unit quaternions, and at the end this value is written to
    // the transform as it is.
    _slots[tween._slot].toRotation = glm::normalize(to);
    return tween;
}

// The angles become a single rotation before the tween is made, so full turns are lost: from 0 to
// 350 degrees about one axis it turns 10 degrees the other way, and 360 does not move at all.
Tween TweenManager::LocalEulerAngles(core::Transform& target, const math::Vector3& degrees,
                                     float duration) {
    return LocalRotation(target, math::EulerDegrees(degrees), duration);
}

Tween TweenManager::LocalScale(core::Transform& target, const math::Vector3& to, float duration) {
    Tween tween = Make(Property::LocalScale, &target, -1, duration);
    _slots[tween._slot].to = to;
    return tween;
}

Tween TweenManager::LocalScale(core::Transform& target, Axis axis, float to, float duration) {
    const int component = static_cast<int>(axis);
    Tween tween = Make(Property::LocalScale, &target, component, duration);
    _slots[tween._slot].to[component] = to;
    return tween;
}

Tween TweenManager::Opacity(IOpacity& target, const core::Object& owner, float to, float duration) {
    const uint32_t index = Allocate(Property::Opacity);
    Slot& slot = _slots[index];
    slot.opacity = &target;
    slot.target = &target;
    slot.targetAnchor = owner.GetAnchor();
    slot.targetGeneration = owner.GetGeneration();
    slot.duration = std::max(duration, 0.0f);
    slot.to.x = to;
    // Replace compares target, property and axis, so it has to run after these are filled in.
    Replace(slot, index);
    return Tween(_self, index, slot.generation);
}

Tween TweenManager::Float(InlineFunction<float()> getter, InlineFunction<void(float)> setter,
                          float to, float duration, const core::Object* owner) {
    const uint32_t index = Allocate(Property::Float);
    Slot& slot = _slots[index];
    slot.getter = std::move(getter);
    slot.setter = std::move(setter);
    // Without an owner both anchors start out empty, and Expired finds nothing that could end the
    // tween.
    if (owner != nullptr) {
        slot.targetAnchor = owner->GetAnchor();
        slot.targetGeneration = owner->GetGeneration();
    }
    slot.duration = std::max(duration, 0.0f);
    slot.to.x = to;
    return Tween(_self, index, slot.generation);
}

// The wait is the tween's duration and the callback its completion. With Property::None, ReadStart
// and Apply do nothing, so Sample serves purely as a clock.
Tween TweenManager::DelayedCall(float seconds, InlineFunction<void()> callback,
                                bool ignoreTimeScale) {
    const uint32_t index = Allocate(Property::None);
    Slot& slot = _slots[index];
    slot.duration = std::max(seconds, 0.0f);
    slot.ignoreTimeScale = ignoreTimeScale;
    slot.onComplete = std::move(callback);
    return Tween(_self, index, slot.generation);
}

Sequence TweenManager::CreateSequence() {
    const uint32_t index = Allocate(Property::Sequence);
    // Takes over an emptied item list that Release put aside, so that its capacity is used again.
    if (!_spareItems.empty()) {
        _slots[index].items = std::move(_spareItems.back());
        _spareItems.pop_back();
    }
    return Sequence(_self, index, _slots[index].generation);
}

// Searches all the slots, not just _active, because members are dropped from that list while their
// sequence still runs. A member can be ended on its own this way; its sequence then passes over
// it.
int TweenManager::Kill(const core::Object& target, bool complete) {
    const core::Object::Anchor* anchor = target.GetAnchor().get();
    const uint32_t life = target.GetGeneration();
    int killed = 0;
    // The count is taken first, so slots that completion callbacks add at the end are not visited.
    const size_t count = _slots.size();
    for (size_t i = 0; i < count; ++i) {
        const Slot& slot = _slots[i];
        // The anchor alone is not enough: the generation must match too, so a tween made in
        // another life of the object is left alone.
        const bool targets = slot.targetAnchor.get() == anchor && slot.targetGeneration == life;
        const bool linked = slot.linkAnchor.get() == anchor && slot.linkGeneration == life;
        // A slot that an earlier turn of the loop ended, such as a member of a killed sequence, is
        // skipped and not counted.
        if (slot.state != State::Alive || (!targets && !linked)) {
            continue;
        }
        if (complete) {
            CompleteSlot(static_cast<uint32_t>(i));
        } else {
            KillSlot(static_cast<uint32_t>(i));
        }
        ++killed;
    }
    return killed;
}

// Dead slots and newly added members can stay in _active until the next sweep, so the length of
// the list would be too high.
size_t TweenManager::PlayingCount() const {
    return static_cast<size_t>(std::count_if(_active.begin(), _active.end(), [this](uint32_t i) {
        return _slots[i].state == State::Alive && !_slots[i].member;
    }));
}

// Common part of the transform tweens. The end value is not known here: the callers write it into
// the slot afterwards, which works because nothing reads it before the first step.
Tween TweenManager::Make(Property property, core::Transform* transform, int axis, float duration) {
    const uint32_t index = Allocate(property);
    Slot& slot = _slots[index];
    slot.transform = transform;
    slot.target = transform;
    slot.targetAnchor = transform->GetAnchor();
    slot.targetGeneration = transform->GetGeneration();
    slot.axis = axis;
    slot.duration = std::max(duration, 0.0f);
    Replace(slot, index);
    return Tween(_self, index, slot.generation);
}

// Takes the slot freed last, or grows the pool. Release has already put a reused slot back to its
// defaults, all but the generation, so only state and property need setting.
uint32_t TweenManager::Allocate(Property property) {
    uint32_t index = 0;
    if (_free.empty()) {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        index = _free.back();
        _free.pop_back();
    }
    Slot& slot = _slots[index];
    slot.state = State::Alive;
    slot.property = property;
    _active.push_back(index);
    return index;
}

// Kills the running tweens that would write the same value as the new one. KillSlot runs no
// callback and leaves _active alone, so looping over the list here holds.
void TweenManager::Replace(const Slot& made, uint32_t madeIndex) {
    // World and local position are one property of the transform.
    const auto group = [](Property property) {
        return property == Property::Position ? Property::LocalPosition : property;
    };
    for (const uint32_t index : _active) {
        const Slot& other = _slots[index];
        if (index == madeIndex || other.state != State::Alive || other.member ||
            other.target != made.target || group(other.property) != group(made.property)) {
            continue;
        }
        // Only two different single axes can run side by side. An axis of -1 stands for the whole
        // vector and clashes with each of them: a new X tween leaves a Y tween running but ends
        // one of the full vector.
        if (other.axis >= 0 && made.axis >= 0 && other.axis != made.axis) {
            continue;
        }
        KillSlot(index);
    }
}

// Resolves a handle. The generation goes up when a slot's tween ends, so an old handle gets null
// even after the slot has been given to another tween.
TweenManager::Slot* TweenManager::Live(uint32_t slot, uint32_t generation) {
    if (slot >= _slots.size()) {
        return nullptr;
    }
    Slot& found = _slots[slot];
    return found.state == State::Alive && found.generation == generation ? &found : nullptr;
}

const TweenManager::Slot* TweenManager::Live(uint32_t slot, uint32_t generation) const {
    if (slot >= _slots.size()) {
        return nullptr;
    }
    const Slot& found = _slots[slot];
    return found.state == State::Alive && found.generation == generation ? &found : nullptr;
}

void TweenManager::StepTween(uint32_t index, float delta) {
    Slot& slot = _slots[index];
    // Has to come before Sample, which goes through the raw transform and opacity pointers; these
    // do not keep their object alive.
    if (Expired(slot)) {
        KillSlot(index);
        return;
    }
    // Set even while the delay is still running, so from its first step on AddItem refuses the
    // tween.
    slot.stepped = true;
    slot.elapsed += delta;
    if (Sample(slot, false)) {
        Finish(index);
    }
}

// Plays every item that is due at the sequence's new time. A member's elapsed time is set from the
// timeline instead of being added up, so its own time scale flag plays no part here.
void TweenManager::StepSequence(uint32_t index, float delta, bool toEnd) {
    Slot& sequence = _slots[index];
    if (Expired(sequence)) {
        KillSlot(index);
        return;
    }
    // From here on AddItem refuses changes, which keeps the item list from growing under the loop
    // below when a callback runs.
    sequence.stepped = true;
    sequence.elapsed += delta;
    if (!toEnd && sequence.elapsed < sequence.delay) {
        return;
    }
    // Laid out only now, because the starts depend on the delays, durations and loops the members
    // have at this moment.
    if (!sequence.started) {
        sequence.started = true;
        LayOut(sequence);
    }
    const uint32_t generation = sequence.generation;
    const double time = sequence.elapsed - sequence.delay;
    const bool ending = toEnd || time >= sequence.length;
    for (Item& item : sequence.items) {
        if (item.done) {
            continue;
        }
        // LayOut sorted the items by start, so once one is not yet due, none after it is either.
        if (!ending && item.start > time) {
            break;
        }
        // Marked before it runs: a callback that completes this sequence enters this method again,
        // and must not find its own item still to do.
        item.done = true;
        switch (item.kind) {
            case Item::Kind::Interval:
                break;
            case Item::Kind::Callback:
                if (item.callback) {
                    item.callback();
                }
                break;
            case Item::Kind::Append:
            case Item::Kind::Join: {
                Slot& member = _slots[item.slot];
                if (member.state != State::Alive) {
                    break;
                }
                if (Expired(member)) {
                    KillSlot(item.slot);
                    break;
                }
                // For a member starting at 1.0 and a sequence at 1.2 this gives 0.2, so the time
                // by which the step overshot the start is not lost. Sample then takes off the
                // member's own delay.
                member.elapsed = time - item.start;
                if (Sample(member, ending)) {
                    Finish(item.slot);
                } else {
                    // Not at its end yet, so the next step has to visit it again.
                    item.done = false;
                }
                break;
            }
        }
        // A callback may have killed or completed the sequence.
        if (sequence.state != State::Alive || sequence.generation != generation) {
            return;
        }
    }
    if (ending) {
        Finish(index);
    }
}

bool TweenManager::Sample(Slot& slot, bool toEnd) {
    if (!toEnd && slot.elapsed < slot.delay) {
        return false;
    }
    // Happens once per tween. Completing a tween that is still in its delay comes through here
    // too, so a yoyo has a start value to go back to.
    if (!slot.started) {
        slot.started = true;
        ReadStart(slot);
    }
    const bool forever = slot.loops < 0;
    const double active = slot.elapsed - slot.delay;
    // The end is the duration times the loops: 0.5 seconds with 3 loops ends at 1.5. A negative
    // loop count has no end of its own and gets here only through toEnd.
    if (toEnd || (!forever && (slot.duration <= 0.0f ||
                               active >= static_cast<double>(slot.duration) * slot.loops))) {
        // An even number of yoyo rounds ends where it began.
        const bool back = !forever && slot.loopType == LoopType::Yoyo && slot.loops % 2 == 0;
        Apply(slot, back ? 0.0f : 1.0f);
        return true;
    }
    // Only an endless tween gets this far without a duration. It writes its end value at each
    // step, and the division below never sees a zero.
    if (slot.duration <= 0.0f) {
        Apply(slot, 1.0f);
        return false;
    }
    // The whole part counts finished rounds and the rest is the position in the current one. With
    // a duration of 2 and 2.5 seconds gone, rounds is 1.25: round 1, t 0.25. A yoyo runs odd
    // rounds backwards, so t becomes 0.75 before easing.
    const double rounds = active / slot.duration;
    const double round = std::floor(rounds);
    float t = static_cast<float>(rounds - round);
    if (slot.loopType == LoopType::Yoyo && std::fmod(round, 2.0) == 1.0) {
        t = 1.0f - t;
    }
    Apply(slot, Evaluate(slot.ease, t));
    return false;
}

// Stores the full vector even for a tween of one axis; Apply then uses just that component.
void TweenManager::ReadStart(Slot& slot) {
    switch (slot.property) {
        case Property::LocalPosition:
            slot.from = slot.transform->GetLocalPosition();
            break;
        case Property::Position:
            slot.from = slot.transform->GetPosition();
            break;
        case Property::LocalRotation:
            slot.fromRotation = slot.transform->GetLocalRotation();
            break;
        case Property::LocalScale:
            slot.from = slot.transform->GetLocalScale();
            break;
        case Property::Opacity:
            slot.from.x = slot.opacity->GetOpacity();
            break;
        case Property::Float:
            slot.from.x = slot.getter ? slot.getter() : 0.0f;
            break;
        case Property::None:
        case Property::Sequence:
            break;
    }
}

void TweenManager::Apply(Slot& slot, float progress) {
    core::Transform* transform = slot.transform;
    switch (slot.property) {
        case Property::LocalPosition:
            if (slot.axis < 0) {
                transform->SetLocalPosition(Mix(slot.from, slot.to, progress));
            } else {
                // Reads the current vector and changes one component, so tweens of the other axes,
                // or code that sets them, are not overwritten.
                math::Vector3 value = transform->GetLocalPosition();
                value[slot.axis] = Mix(slot.from[slot.axis], slot.to[slot.axis], progress);
                transform->SetLocalPosition(value);
            }
            break;
        case Property::Position:
            transform->SetPosition(Mix(slot.from, slot.to, progress));
            break;
        case Property::LocalRotation:
            transform->SetLocalRotation(
                progress == 1.0f ? slot.toRotation
                                 : glm::slerp(slot.fromRotation, slot.toRotation, progress));
            break;
        case Property::LocalScale:
            if (slot.axis < 0) {
                transform->SetLocalScale(Mix(slot.from, slot.to, progress));
            } else {
                math::Vector3 value = transform->GetLocalScale();
                value[slot.axis] = Mix(slot.from[slot.axis], slot.to[slot.axis], progress);
                transform->SetLocalScale(value);
            }
            break;
        case Property::Opacity:
            slot.opacity->SetOpacity(Mix(slot.from.x, slot.to.x, progress));
            break;
        case Property::Float:
            if (slot.setter) {
                slot.setter(Mix(slot.from.x, slot.to.x, progress));
            }
            break;
        case Property::None:
        case Property::Sequence:
            break;
    }
}

// An empty anchor means the tween is not tied to an object on that side and cannot expire through
// it.
bool TweenManager::Expired(const Slot& slot) {
    return (slot.targetAnchor && !slot.targetAnchor->Holds(slot.targetGeneration)) ||
           (slot.linkAnchor && !slot.linkAnchor->Holds(slot.linkGeneration));
}

// Append starts at the cursor and moves it on; Join starts with the latest appended tween and
// moves the cursor only if it ends later. Append 1 s, interval 2 s, join 4 s gives starts 0, 1 and
// 0 and a length of 4. The sort then puts the joined tween before the interval.
void TweenManager::LayOut(Slot& sequence) {
    // The room a tween takes up, its delay included once: delay 0.5, duration 1 and 2 loops make
    // 2.5.
    const auto length = [this](uint32_t index) {
        const Slot& tween = _slots[index];
        return static_cast<double>(tween.delay) +
               static_cast<double>(tween.duration) * std::max(tween.loops, 1);
    };
    double cursor = 0.0;
    double lastStart = 0.0;
    for (Item& item : sequence.items) {
        switch (item.kind) {
            case Item::Kind::Append:
                item.start = cursor;
                lastStart = cursor;
                cursor += length(item.slot);
                break;
            case Item::Kind::Join:
                item.start = lastStart;
                cursor = std::max(cursor, lastStart + length(item.slot));
                break;
            case Item::Kind::Interval:
                item.start = cursor;
                cursor += item.interval;
                break;
            case Item::Kind::Callback:
                item.start = cursor;
                break;
        }
    }
    sequence.length = cursor;
    // Timeline order; items at the same time keep the order they were added in. An insertion
    // sort: it is stable without the buffer std::stable_sort allocates, and timelines are short.
    auto& items = sequence.items;
    for (size_t i = 1; i < items.size(); ++i) {
        for (size_t j = i; j > 0 && items[j].start < items[j - 1].start; --j) {
            std::swap(items[j], items[j - 1]);
        }
    }
}

void TweenManager::Finish(uint32_t index) {
    Slot& slot = _slots[index];
    // Both lines come before the callback, so inside it the tween's handle is already stale and
    // killing it again has no effect.
    slot.state = State::Dead;
    ++slot.generation;
    // The slot is released only after the step, so the callback may make and kill tweens.
    if (slot.onComplete) {
        slot.onComplete();
    }
}

// Ends a slot without writing a value or calling back. For a sequence it goes on to the members;
// those already finished return at the state check, so their generation is not raised twice.
void TweenManager::KillSlot(uint32_t index) {
    Slot& slot = _slots[index];
    if (slot.state != State::Alive) {
        return;
    }
    slot.state = State::Dead;
    ++slot.generation;
    for (const Item& item : slot.items) {
        if (item.kind == Item::Kind::Append || item.kind == Item::Kind::Join) {
            KillSlot(item.slot);
        }
    }
}

// Jumps to the end, skipping what is left of a delay. A sequence plays its remaining items in
// timeline order, so their callbacks still run before its own.
void TweenManager::CompleteSlot(uint32_t index) {
    Slot& slot = _slots[index];
    if (slot.state != State::Alive) {
        return;
    }
    if (slot.property == Property::Sequence) {
        StepSequence(index, 0.0f, true);
        return;
    }
    if (Expired(slot)) {
        KillSlot(index);
        return;
    }
    Sample(slot, true);
    Finish(index);
}

void TweenManager::Release(uint32_t index) {
    Slot& slot = _slots[index];
    for (const Item& item : slot.items) {
        if (item.kind == Item::Kind::Append || item.kind == Item::Kind::Join) {
            Release(item.slot);
        }
    }
    // Finish and KillSlot have already raised the generation of a dead slot; one still alive is
    // raised here, so its handles stop matching.
    const uint32_t generation = slot.generation + (slot.state == State::Alive ? 1 : 0);
    // The next sequence, in whichever slot, reuses the item list's storage.
    if (slot.items.capacity() > 0) {
        slot.items.clear();
        _spareItems.push_back(std::move(slot.items));
    }
    // Also drops the callbacks and the anchor references the slot was holding.
    slot = Slot{};
    slot.generation = generation;
    _free.push_back(index);
}

// An ended sequence is ignored without a warning. A tween that is refused is left as it was and
// goes on playing by itself.
void TweenManager::AddItem(uint32_t sequenceSlot, uint32_t generation, Item::Kind kind,
                           const Tween* tween, float interval, InlineFunction<void()> callback) {
    Slot* sequence = Live(sequenceSlot, generation);
    if (sequence == nullptr) {
        return;
    }
    if (sequence->stepped) {
        core::Log::Warning("Tween: a sequence cannot change once it has started");
        return;
    }
    Item item;
    item.kind = kind;
    item.interval = interval;
    item.callback = std::move(callback);
    if (tween != nullptr) {
        Slot* member = tween->Manager() == this ? Live(tween->_slot, tween->_generation) : nullptr;
        if (member == nullptr) {
            core::Log::Warning("Tween: a sequence was given a tween that is not playing");
            return;
        }
        if (member->member || member->stepped || member->loops < 0) {
            core::Log::Warning(
                "Tween: a sequence takes only fresh tweens of a finite length that belong to no "
                "other sequence");
            return;
        }
        // Set only after all the checks have passed. From now on Advance leaves the tween to its
        // sequence.
        member->member = true;
        item.slot = tween->_slot;
    }
    sequence->items.push_back(std::move(item));
}

}  // namespace engine::tween
