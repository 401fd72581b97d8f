#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace framework::cheats {

// A callback handed to a cheat method (an entry view's refresh for a Listener). Copies share one
// identity, so the listener can take back exactly the callback it was given:
// `event.Add(callback.GetTarget(), &CheatCallback::Target::Invoke)`, then the same with Remove.
class CheatCallback {
public:
    // The callable behind a callback; its address is the callback's identity.
    class Target {
    public:
        explicit Target(std::function<void()> function) : _function(std::move(function)) {}
        void Invoke() const { _function(); }

    private:
        std::function<void()> _function;
    };

    CheatCallback() = default;
    explicit CheatCallback(std::function<void()> function)
        : _target(std::make_shared<Target>(std::move(function))) {}

    explicit operator bool() const { return _target != nullptr; }
    void operator()() const {
        if (_target) {
            _target->Invoke();
        }
    }
    // Null for an empty callback.
    Target* GetTarget() const { return _target.get(); }

    friend bool operator==(const CheatCallback& a, const CheatCallback& b) {
        return a._target == b._target;
    }

private:
    std::shared_ptr<Target> _target;
};

}  // namespace framework::cheats
