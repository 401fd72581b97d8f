/*
 * Binds the installer's own record by shared pointer, not a copy, so values loaded into it later
 * show through the interface.
 */
#include "framework/api/general/GeneralConfigInstaller.h"

#include "ioc/InjectionBinder.h"

namespace framework::api::general {

void GeneralConfigInstaller::MapInjections() {
    injectionBinder->Rebind<IGeneralConfig>()
        .ToValue(std::static_pointer_cast<IGeneralConfig>(_android))
        .CrossContext();
}

}  // namespace framework::api::general
