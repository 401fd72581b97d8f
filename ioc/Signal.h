#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "ioc/BaseSignal.h"

namespace ioc {

// A typed publish/subscribe channel with zero to four arguments. Listeners run synchronously in
// the order they were added. A dispatch calls only the listeners present when it started; one
// removed meanwhile is skipped, one added meanwhile waits for the next dispatch. Listeners may
// dispatch the same signal again.
//
// Signals of the game are named types: `class ChangeMoneySignal : public ioc::Signal<float> {};`
template <class... Args>
class Signal : public BaseSignal {
    static_assert(sizeof...(Args) <= 4, "a signal carries at most four arguments");

public:
    using Callback = std::function<void(Args...)>;
    // The arguments of one dispatch as values, for those who keep them (commands).
    using Payload = std::tuple<std::decay_t<Args>...>;

    ListenerId AddListener(Callback callback) { return Add(std::move(callback), {}, false); }

    // Called by the next dispatch only, then removed.
    ListenerId AddOnce(Callback callback) { return Add(std::move(callback), {}, true); }

    // Adds object->method; the pair is its own identity, so adding it twice keeps one listener
    // and RemoveListener(object, method) removes it.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T&, Args...>
        ListenerId AddListener(T* object, Method method) {
        MethodKey key = KeyOf(object, method);
        if (ListenerId existing = Find(key); existing != ListenerId::None) {
            return existing;
        }
        return Add([object, method](Args... args) { (object->*method)(args...); }, key, false);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(T* object, Method method) {
        BaseSignal::RemoveListener(Find(KeyOf(object, method)));
    }

    using BaseSignal::RemoveListener;

    void Dispatch(Args... args) {
        DispatchScope scope(*this);
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            // Indices stay valid: nothing is erased while a dispatch runs.
            auto& listener = static_cast<TypedListener&>(*_listeners[i]);
            if (!listener.alive) {
                continue;
            }
            if (listener.once) {
                Kill(i);
            }
            listener.callback(args...);
        }
    }

private:
    struct TypedListener : Listener {
        Callback callback;
    };

    ListenerId Add(Callback callback, const MethodKey& key, bool once) {
        auto listener = std::make_unique<TypedListener>();
        listener->callback = std::move(callback);
        listener->key = key;
        listener->once = once;
        return Insert(std::move(listener));
    }

    template <class T, class Method>
    static MethodKey KeyOf(T* object, Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey::method) &&
                      std::is_trivially_copyable_v<Method>);
        MethodKey key;
        key.object = object;
        key.methodType = &typeid(Method);
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }
};

}  // namespace ioc
