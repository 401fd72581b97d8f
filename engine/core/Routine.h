#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine::core {

class Behaviour;
class Time;
class RoutineScheduler;

// Awaitables of a routine. Every wait lasts at least until the next frame.
struct WaitForSeconds {
    float seconds;  // game time, scaled
};
struct WaitForSecondsRealtime {
    float seconds;  // unscaled time: ignores the time scale
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};

// A routine is a C++20 coroutine started on a behaviour (`co_await WaitForSeconds{2}`). It runs
// at once until its first wait, then resumes once per frame after the updates when its wait is
// over, until it ends, is stopped, or its behaviour is disabled or destroyed. Awaiting another
// Routine runs it as a child and resumes the parent once the child has ended.
class Routine {
public:
    struct Wait {
        enum class Kind { NextFrame, GameTime, UnscaledTime, Until, Child };
        Kind kind = Kind::NextFrame;
        double until = 0.0;
        std::function<bool()> condition;
        uint64_t child = 0;
        int64_t suspendedAtFrame = 0;
    };

    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(NextFrame wait);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(Routine child);

        RoutineScheduler* scheduler = nullptr;
        Wait wait;
        std::coroutine_handle<promise_type> pendingChild;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(_handle); }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    std::coroutine_handle<promise_type> Release();

    std::coroutine_handle<promise_type> _handle;
};

// Names a started routine so it can be stopped; an empty handle names none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs every started routine in the order they were started. Routines are tied to the
// behaviour that started them: disabling or destroying it stops them.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;

    // Resumes every routine whose wait is over. Rethrows the first exception a routine threw,
    // after the pass has finished.
    void Resume();

    size_t RunningCount() const;
    const Time& GetTime() const { return _time; }

private:
    struct Entry {
        uint64_t id = 0;
        uint64_t parent = 0;
        std::coroutine_handle<Routine::promise_type> handle;
        Behaviour* owner = nullptr;
        std::shared_ptr<Object::Anchor> ownerAnchor;
        uint32_t ownerGeneration = 0;
        uint32_t ownerEpoch = 0;
        bool finished = false;
    };

    uint64_t Launch(Behaviour& owner, std::coroutine_handle<Routine::promise_type> handle,
                    uint64_t parent);
    // Runs the coroutine until its next wait; starts a child it awaits at once.
    void Step(size_t index);
    bool IsAlive(const Entry& entry) const;
    bool IsReady(const Entry& entry) const;
    const Entry* Find(uint64_t id) const;
    void Compact();

    const Time& _time;
    std::vector<Entry> _entries;
    uint64_t _nextId = 1;
    int _depth = 0;
    std::exception_ptr _error;
};

}  // namespace engine::core
