#pragma once

#include "engine/core/Ref.h"
#include "framework/api/providers/IAppEventsProvider.h"
#include "framework/utilities/AppEventBehavior.h"
#include "ioc/Signal.h"

namespace framework::utilities {

// Re-publishes the application's focus, pause and quit notifications for services, through an
// event behaviour on the application root.
class AppEventsProvider final : public api::providers::IAppEventsProvider {
public:
    AppEventsProvider() = default;
    ~AppEventsProvider() override;
    AppEventsProvider(const AppEventsProvider&) = delete;
    AppEventsProvider& operator=(const AppEventsProvider&) = delete;

    // Adds the event behaviour to the first context's root object and listens to it.
    void PostConstruct();

    api::ListenerId AddApplicationFocusEventListener(api::Listener<bool> listener) override;
    void RemoveApplicationFocusEventListener(api::ListenerId id) override;
    api::ListenerId AddApplicationPauseEventListener(api::Listener<bool> listener) override;
    void RemoveApplicationPauseEventListener(api::ListenerId id) override;
    api::ListenerId AddApplicationQuitEventListener(api::Listener<> listener) override;
    void RemoveApplicationQuitEventListener(api::ListenerId id) override;

    AppEventBehavior* provider() const { return _provider.Get(); }

private:
    engine::core::Ref<AppEventBehavior> _provider;
    ioc::ListenerId _focus{};
    ioc::ListenerId _pause{};
    ioc::ListenerId _quit{};
    ioc::Signal<bool> _applicationFocusEvent;
    ioc::Signal<bool> _applicationPauseEvent;
    ioc::Signal<> _applicationQuitEvent;
};

}  // namespace framework::utilities
