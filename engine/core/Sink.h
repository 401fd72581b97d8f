#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Event.h"

namespace engine::core {

// What an event's owner hands out: a way to add and remove listeners, never to raise it.
//
//   class Button {
//   public:
//       core::Sink<> OnClick() { return _onClick; }
//   private:
//       core::Event<> _onClick;  // only the button invokes it
//   };
//
// A sink refers to its event and must not outlive it.
template <class... Args>
class Sink {
public:
    using Listener = typename Event<Args...>::Listener;

    // Implicit, so an owner returns its event where a sink is asked for.
    Sink(Event<Args...>& event) : _event(&event) {}

    ListenerId Add(Listener listener) { return _event->Add(std::move(listener)); }
    ListenerId AddOnce(Listener listener) { return _event->AddOnce(std::move(listener)); }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    ListenerId Add(T* object, Method method) { return _event->Add(object, method); }

    void Remove(ListenerId id) { _event->Remove(id); }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(T* object, Method method) { _event->Remove(object, method); }

private:
    Event<Args...>* _event;
};

}  // namespace engine::core
