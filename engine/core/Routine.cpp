/*
 * Runs coroutines cooperatively on behalf of behaviours. Each co_await stores a wait in the
 * coroutine's promise; Launch runs a routine to its first wait, and each Resume pass steps those
 * whose owner is alive and whose wait is over. Once a Routine is released, its frame belongs to
 * the scheduler, which destroys it in Compact or in its destructor. Entries stay sorted by id,
 * which Find depends on.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::core {

namespace {

using Handle = std::coroutine_handle<Routine::promise_type>;

// Called while the co_await expression is evaluated, just before the coroutine suspends. The
// recorded frame lets IsReady hold the routine back until a later one.
void Suspend(Routine::promise_type& promise, Routine::Wait::Kind kind, double until) {
    promise.wait.kind = kind;
    promise.wait.until = until;
    promise.wait.condition = nullptr;
    promise.wait.suspendedAtFrame = promise.scheduler->GetTime().FrameCount();
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    // At game time 10, a wait of 2 seconds stores 12 as the time to reach.
    Suspend(*this, Wait::Kind::GameTime, scheduler->GetTime().GameTime() + wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    Suspend(*this, Wait::Kind::UnscaledTime, scheduler->GetTime().UnscaledTime() + wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    Suspend(*this, Wait::Kind::NextFrame, 0.0);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    Suspend(*this, Wait::Kind::Until, 0.0);
    // Must follow Suspend, which clears the condition of the previous wait.
    this->wait.condition = std::move(wait.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
    Suspend(*this, Wait::Kind::Child, 0.0);
    // The child cannot be launched while its parent is still running, so the promise carries its
    // frame until Step picks it up. An empty Routine leaves this null, and the parent resumes on a
    // later frame.
    pendingChild = child.Release();
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

Handle Routine::Release() {
    Handle handle = _handle;
    _handle = {};
    return handle;
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : _entries) {
        if (entry.handle) {
            entry.handle.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.IsDestroyPending()) {
        Log::Warning("Routine couldn't be started because the game object '" +
                     owner.GetGameObject().GetName() + "' is inactive");
        return {};
    }
    // The routine has already run to its first wait, or its end, when the caller receives this
    // handle.
    return {Launch(owner, routine.Release(), 0)};
}

uint64_t RoutineScheduler::Launch(Behaviour& owner, Handle handle, uint64_t parent) {
    // Set before the first resume, because every await_transform reaches the clock through it.
    handle.promise().scheduler = this;
    const uint64_t id = _nextId++;
    _entries.push_back(
        {id, parent, handle, &owner, owner.GetAnchor(), owner.GetGeneration(), owner.RoutineEpoch(),
         false});
    Step(_entries.size() - 1);
    return id;
}

void RoutineScheduler::Step(size_t index) {
    ++_depth;
    // Copied out because the routine may start others, and growing _entries would invalidate a
    // reference into it.
    Handle handle = _entries[index].handle;
    handle.resume();
    // Entries may have grown while it ran; index still names the same entry.
    Routine::promise_type& promise = handle.promise();
    if (promise.error && !_error) {
        _error = promise.error;
    }
    // A routine that threw is also done: its exception was stored in the promise before the final
    // suspend.
    if (handle.done()) {
        _entries[index].finished = true;
    } else if (promise.pendingChild) {
        Handle child = promise.pendingChild;
        promise.pendingChild = {};
        Entry& parent = _entries[index];
        // Launch may reallocate _entries, so parent must not be used after this call. The promise
        // lives in the coroutine frame and does not move.
        promise.wait.child = Launch(*parent.owner, child, parent.id);
    }
    --_depth;
    // Children launched by a running routine step at a greater depth. Their first exception is
    // kept until the outermost Step, so it does not unwind through the coroutines in between.
    if (_depth == 0 && _error) {
        std::exception_ptr error = _error;
        _error = nullptr;
        std::rethrow_exception(error);
    }
}

bool RoutineScheduler::IsAlive(const Entry& entry) const {
    // The anchor test must come before owner is dereferenced, since the behaviour may already be
    // gone.
    if (entry.finished || !entry.ownerAnchor->Holds(entry.ownerGeneration) ||
        entry.owner->RoutineEpoch() != entry.ownerEpoch) {
        return false;
    }
    if (entry.parent != 0) {
        // Liveness runs up the chain, so stopping a routine also stops the children it waits for.
        const Entry* parent = Find(entry.parent);
        return parent != nullptr && IsAlive(*parent);
    }
    return true;
}

bool RoutineScheduler::IsReady(const Entry& entry) const {
    const Routine::Wait& wait = entry.handle.promise().wait;
    // A routine suspended in frame 7 is refused throughout frame 7 and first considered in frame
    // 8, even for a wait of zero seconds.
    if (_time.FrameCount() <= wait.suspendedAtFrame) {
        return false;
    }
    switch (wait.kind) {
        case Routine::Wait::Kind::NextFrame:
            return true;
        case Routine::Wait::Kind::GameTime:
            return _time.GameTime() >= wait.until;
        case Routine::Wait::Kind::UnscaledTime:
            return _time.UnscaledTime() >= wait.until;
        case Routine::Wait::Kind::Until:
            return !wait.condition || wait.condition();
        case Routine::Wait::Kind::Child: {
            const Entry* child = Find(wait.child);
            // A missing child counts as ended, because Compact removes finished entries before the
            // parent is looked at again.
            return child == nullptr || child->finished;
        }
    }
    return true;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    // Ids grow with the position in the list, so a binary search finds them.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                               [](const Entry& entry, uint64_t value) { return entry.id < value; });
    return it != _entries.end() && it->id == id ? &*it : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (const Entry* entry = Find(handle.id)) {
        // Only marks the entry, leaving the frame intact, so a routine can stop itself while it is
        // running.
        const_cast<Entry*>(entry)->finished = true;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle.id);
    return entry != nullptr && IsAlive(*entry);
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                             [&](const Entry& entry) { return IsAlive(entry); }));
}

void RoutineScheduler::Resume() {
    // Routines started during the pass have already run to their first wait, so they are left for
    // the next one.
    const size_t count = _entries.size();
    bool finishedAny = false;
    for (size_t i = 0; i < count; ++i) {
        if (!IsAlive(_entries[i])) {
            _entries[i].finished = true;
            finishedAny = true;
            continue;
        }
        if (IsReady(_entries[i])) {
            Step(i);
            finishedAny = finishedAny || _entries[i].finished;
        }
    }
    if (finishedAny) {
        Compact();
    }
}

void RoutineScheduler::Compact() {
    // A child whose parent entry is gone finds no parent on the next pass and stops with it.
    for (Entry& entry : _entries) {
        // The handle does not own its frame, so erasing the entry alone would leak it.
        if (entry.finished && entry.handle) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
    // Removal keeps the remaining order, and with it the ascending ids.
    std::erase_if(_entries, [](const Entry& entry) { return entry.finished; });
}

}  // namespace engine::core
