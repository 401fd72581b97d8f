/*
 * Binds two provider interfaces to their concrete classes, using Rebind so that an earlier binding
 * gives way, and marks each as a single instance shared across contexts.
 */
#include "framework/utilities/UtilitiesPackageInstaller.h"

#include "framework/utilities/AppEventsProvider.h"
#include "framework/utilities/FrameRoutineProvider.h"
#include "ioc/InjectionBinder.h"

namespace framework::utilities {

void UtilitiesPackageInstaller::MapInjections() {
    injectionBinder->Rebind<api::providers::IFrameRoutineProvider>()
        .To<FrameRoutineProvider>()
        .ToSingleton()
        .CrossContext();
    injectionBinder->Rebind<api::providers::IAppEventsProvider>()
        .To<AppEventsProvider>()
        .ToSingleton()
        .CrossContext();
}

}  // namespace framework::utilities
