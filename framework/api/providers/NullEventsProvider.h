/*
 * Takes listeners for focus, pause and quit and has no code that raises them. Each event has its
 * own signal, and each Add method returns the id that the Remove method of the same event needs.
 * Services can register and unregister as usual, but one that does its saving in a pause or quit
 * listener will not get that call here.
 */
#pragma once

#include <utility>

#include "framework/api/providers/IAppEventsProvider.h"
#include "ioc/Signal.h"

namespace framework::api::providers {

// Hears nothing from the application: listeners are kept silently and never called.
class NullEventsProvider final : public IAppEventsProvider {
public:
    ListenerId AddApplicationFocusEventListener(Listener<bool> listener) override {
        return _applicationFocusEvent.AddListener(std::move(listener));
    }
    void RemoveApplicationFocusEventListener(ListenerId id) override {
        _applicationFocusEvent.RemoveListener(id);
    }
    ListenerId AddApplicationPauseEventListener(Listener<bool> listener) override {
        return _applicationPauseEvent.AddListener(std::move(listener));
    }
    void RemoveApplicationPauseEventListener(ListenerId id) override {
        _applicationPauseEvent.RemoveListener(id);
    }
    ListenerId AddApplicationQuitEventListener(Listener<> listener) override {
        return _applicationQuitEvent.AddListener(std::move(listener));
    }
    void RemoveApplicationQuitEventListener(ListenerId id) override {
        _applicationQuitEvent.RemoveListener(id);
    }

private:
    // The bool is the state handed to the listener, focused or paused; quit has no state to pass.
    ioc::Signal<bool> _applicationFocusEvent;
    ioc::Signal<bool> _applicationPauseEvent;
    ioc::Signal<> _applicationQuitEvent;
};

}  // namespace framework::api::providers
