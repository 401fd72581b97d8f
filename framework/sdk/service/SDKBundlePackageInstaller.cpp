/*
 * Binds the SDK service and its two contracts, and queues the boot command that resolves
 * ISDKInitialization. Resolving that contract is what brings the service to life and, through its
 * PostConstruct, registers it with the core.
 */
#include "framework/sdk/service/SDKBundlePackageInstaller.h"

#include "framework/api/analytics/IAnalyticsAdapter.h"
#include "framework/sdk/service/ISDKInitialization.h"
#include "framework/sdk/service/SDKBundleLiteService.h"
#include "ioc/InjectCommand.h"
#include "ioc/InjectionBinder.h"

namespace framework::sdk::service {

SDKBundlePackageInstaller::SDKBundlePackageInstaller() {
    _bootSequenceCommands = {ioc::CommandEntry::Of<ioc::InjectCommand<ISDKInitialization>>()};
}

void SDKBundlePackageInstaller::MapInjections() {
    injectionBinder->Rebind<SDKBundleLiteService>().ToSingleton().CrossContext();
    // Both contracts point at the service's own binding, so the start-up and the analytics adapter
    // share the object that was given the core.
    injectionBinder->Rebind<ISDKInitialization>().ToBinding<SDKBundleLiteService>().CrossContext();
    injectionBinder->Rebind<framework::api::analytics::IAnalyticsAdapter>()
        .ToBinding<SDKBundleLiteService>()
        .CrossContext();
}

}  // namespace framework::sdk::service
