/*
 * Resolves one field through the binder, which Fill has checked for null, and warns of a null
 * result only for required fields.
 */
#include "ioc/Injector.h"

#include "ioc/InjectionBinder.h"

namespace ioc {

std::shared_ptr<void> Injector::Resolve(std::type_index type, std::string_view name,
                                        bool required) {
    std::shared_ptr<void> instance = _binder->Resolve(type, name);
    if (instance == nullptr && required) {
        _binder->WarnUnbound(type, name, _target);
    }
    return instance;
}

}  // namespace ioc
