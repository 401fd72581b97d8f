/*
 * Relays focus, pause and quit events from a behaviour on the application root to listeners
 * registered here. PostConstruct adds the behaviour and hooks one forwarding lambda to each of its
 * events; each lambda dispatches into the matching signal of this object, which is where the Add
 * and Remove methods keep the services' listeners. Services can therefore register before
 * PostConstruct, but nothing reaches them until it has found a root.
 */
#include "framework/utilities/AppEventsProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/utilities/FirstContextRoot.h"

namespace framework::utilities {

// The forwarding lambdas capture this, so they must be detached before the signals they dispatch
// into are gone. If the reference gives null, there is no behaviour left to detach from.
AppEventsProvider::~AppEventsProvider() {
    if (AppEventBehavior* behaviour = _provider.Get()) {
        behaviour->ApplicationFocusEvent.RemoveListener(_focus);
        behaviour->ApplicationPauseEvent.RemoveListener(_pause);
        behaviour->ApplicationQuitEvent.RemoveListener(_quit);
        behaviour->GetRuntime().Destroy(*behaviour);
    }
}

void AppEventsProvider::PostConstruct() {
    engine::core::GameObject* root = FirstContextRoot();
    // Without a root the provider stays unhooked: registration still works, but no event is
    // forwarded.
    if (root == nullptr) {
        return;
    }
    AppEventBehavior& behaviour = root->AddComponent<AppEventBehavior>();
    _provider = &behaviour;
    _focus = behaviour.ApplicationFocusEvent.AddListener(
        [this](bool focused) { _applicationFocusEvent.Dispatch(focused); });
    _pause = behaviour.ApplicationPauseEvent.AddListener(
        [this](bool paused) { _applicationPauseEvent.Dispatch(paused); });
    _quit =
        behaviour.ApplicationQuitEvent.AddListener([this] { _applicationQuitEvent.Dispatch(); });
}

// The returned id belongs to this object's own signal, not to the behaviour's event that _focus
// refers to.
api::ListenerId AppEventsProvider::AddApplicationFocusEventListener(api::Listener<bool> listener) {
    return _applicationFocusEvent.AddListener(std::move(listener));
}

void AppEventsProvider::RemoveApplicationFocusEventListener(api::ListenerId id) {
    _applicationFocusEvent.RemoveListener(id);
}

api::ListenerId AppEventsProvider::AddApplicationPauseEventListener(api::Listener<bool> listener) {
    return _applicationPauseEvent.AddListener(std::move(listener));
}

void AppEventsProvider::RemoveApplicationPauseEventListener(api::ListenerId id) {
    _applicationPauseEvent.RemoveListener(id);
}

api::ListenerId AppEventsProvider::AddApplicationQuitEventListener(api::Listener<> listener) {
    return _applicationQuitEvent.AddListener(std::move(listener));
}

void AppEventsProvider::RemoveApplicationQuitEventListener(api::ListenerId id) {
    _applicationQuitEvent.RemoveListener(id);
}

}  // namespace framework::utilities
