#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "ioc/InjectionBinder.h"

namespace framework::api {

// One do-nothing binding: a contract, the class bound to it, and the call that binds it as a
// singleton shared across contexts.
struct NullBinding {
    std::type_index contract;
    std::type_index implementation;
    void (*bind)(ioc::InjectionBinder& binder);
};

// The do-nothing bindings in the order the application context makes them. The save service's
// row (the 28th, between IRemoteConfigService and the SDK bundle's IAcquisition) is not here:
// the save package brings its do-nothing class.
const std::vector<NullBinding>& NullBindings();

// Where the save service's binding goes in the sequence: after this many rows.
inline constexpr size_t SaveServiceRow = 27;

// Binds every contract to its do-nothing class, in order; bindSaveService, when given, makes
// the save service's binding in its place.
void BindNullServices(ioc::InjectionBinder& binder,
                      const std::function<void(ioc::InjectionBinder&)>& bindSaveService);

}  // namespace framework::api
