/*
 * Holds the binder and the resolved objects in function statics, shared by all callers of Get and
 * emptied when the component is destroyed.
 */
#include "app/LazyInjectEngine.h"

namespace app {

ioc::InjectionBinder*& LazyInjectEngine::Binder() {
    static ioc::InjectionBinder* binder = nullptr;
    return binder;
}

std::vector<std::pair<std::type_index, std::shared_ptr<void>>>& LazyInjectEngine::Cache() {
    static std::vector<std::pair<std::type_index, std::shared_ptr<void>>> cache;
    return cache;
}

void LazyInjectEngine::SetInjectionBinder(ioc::InjectionBinder* binder) {
    if (binder != nullptr) {
        Binder() = binder;
    }
}

void LazyInjectEngine::OnDestroy() {
    // Later calls to Get find neither a binder nor a cached object until a binder is set again.
    Binder() = nullptr;
    Cache().clear();
}

}  // namespace app
