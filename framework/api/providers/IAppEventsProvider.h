#pragma once

#include "framework/api/Listener.h"

namespace framework::api::providers {

// The application's focus, pause and quit notifications, for services.
class IAppEventsProvider {
public:
    virtual ~IAppEventsProvider() = default;

    // Listeners receive whether the application has focus.
    virtual ListenerId AddApplicationFocusEventListener(Listener<bool> listener) = 0;
    virtual void RemoveApplicationFocusEventListener(ListenerId id) = 0;
    // Listeners receive whether the application is paused.
    virtual ListenerId AddApplicationPauseEventListener(Listener<bool> listener) = 0;
    virtual void RemoveApplicationPauseEventListener(ListenerId id) = 0;
    virtual ListenerId AddApplicationQuitEventListener(Listener<> listener) = 0;
    virtual void RemoveApplicationQuitEventListener(ListenerId id) = 0;
};

}  // namespace framework::api::providers
