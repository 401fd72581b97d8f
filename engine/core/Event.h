#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ListenerList.h"

namespace engine::core {

// A list of listeners called in the order they were added, raised by its owner with Invoke.
// Listeners may be added or removed while it is invoked (see ListenerList): removed ones are
// skipped, added ones hear the next call. An owner that wants only itself to raise the event
// keeps it private and hands out a Sink.
template <class... Args>
class Event : public ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId Add(Listener listener) { return Insert(std::move(listener), {}, false); }

    // Called by the next invocation only, then removed.
    ListenerId AddOnce(Listener listener) { return Insert(std::move(listener), {}, true); }

    // Adds object->method; the pair is its own identity, so adding it twice keeps one listener
    // and Remove(object, method) removes it.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, T&, Args...>
        ListenerId Add(T* object, Method method) {
        const MethodKey key = KeyOf(object, method);
        if (const ListenerId existing = Find(key); existing != ListenerId::None) {
            return existing;
        }
        return Insert([object, method](Args... args) { (object->*method)(args...); }, key, false);
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(T* object, Method method) {
        ListenerList::Remove(Find(KeyOf(object, method)));
    }

    using ListenerList::Remove;

    // Allocates nothing: the entries are only walked, and compacted in place afterwards.
    void Invoke(Args... args) {
        DispatchGuard guard(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            auto& entry = static_cast<TypedEntry&>(*_entries[i]);
            if (!entry.alive) {
                continue;
            }
            if (entry.once) {
                Kill(i);
            }
            entry.listener(args...);
        }
    }

private:
    struct TypedEntry : Entry {
        void Release() override { listener = nullptr; }
        Listener listener;
    };

    ListenerId Insert(Listener listener, const MethodKey& key, bool once) {
        // Every entry of this list is a TypedEntry, spare ones too.
        std::unique_ptr<TypedEntry> entry;
        if (std::unique_ptr<Entry> spare = TakeSpare()) {
            entry.reset(static_cast<TypedEntry*>(spare.release()));
        } else {
            entry = std::make_unique<TypedEntry>();
        }
        entry->listener = std::move(listener);
        entry->key = key;
        entry->once = once;
        return ListenerList::Insert(std::move(entry));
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

}  // namespace engine::core
