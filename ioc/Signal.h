#pragma once

#include <concepts>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"
#include "ioc/BaseSignal.h"

namespace ioc {

// A typed publish/subscribe channel with zero to four arguments, on the engine's listener
// list: listeners run synchronously in the order they were added; a dispatch calls only the
// listeners present when it started; one removed meanwhile is skipped, one added meanwhile
// waits for the next dispatch. Listeners may dispatch the same signal again.
//
// Signals of the game are named types: `class ChangeMoneySignal : public ioc::Signal<float> {};`
template <class... Args>
class Signal : public BaseSignal {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four arguments");

public:
    using Callback = typename engine::core::Event<Args...>::Listener;
    // The arguments of one dispatch as values, for those who keep them (commands).
    using Payload = std::tuple<std::decay_t<Args>...>;

    ListenerId AddListener(Callback callback) { return _listeners.Add(std::move(callback)); }

    // Called by the next dispatch only, then removed.
    ListenerId AddOnce(Callback callback) { return _listeners.AddOnce(std::move(callback)); }

    // Adds object->method; the pair is its own identity, so adding it twice keeps one listener
    // and RemoveListener(object, method) removes it.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T&, Args...>
        ListenerId AddListener(T* object, Method method) {
        return _listeners.Add(object, method);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(T* object, Method method) {
        _listeners.Remove(object, method);
    }

    void RemoveListener(ListenerId id) override { _listeners.Remove(id); }
    void RemoveAllListeners() override { _listeners.RemoveAll(); }
    size_t ListenerCount() const override { return _listeners.Count(); }

    void Dispatch(Args... args) { _listeners.Invoke(std::forward<Args>(args)...); }

private:
    engine::core::Event<Args...> _listeners;
};

}  // namespace ioc
