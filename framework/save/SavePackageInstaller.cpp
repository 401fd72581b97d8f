#include "framework/save/SavePackageInstaller.h"

#include "framework/save/ISaveService.h"
#include "framework/save/LocalStorageSaveService.h"
#include "ioc/InjectionBinder.h"

namespace framework::save {

void SavePackageInstaller::MapInjections() {
    // The contract and the concrete type are two singletons; only the contract is injected.
    injectionBinder->Rebind<ISaveService>()
        .To<LocalStorageSaveService>()
        .ToSingleton()
        .CrossContext();
    injectionBinder->Rebind<LocalStorageSaveService>().ToSingleton().CrossContext();
}

}  // namespace framework::save
