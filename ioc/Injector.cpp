#include "ioc/Injector.h"

#include "ioc/InjectionBinder.h"

namespace ioc {

std::shared_ptr<void> Injector::Resolve(std::type_index type, std::string_view name) {
    return _binder->Resolve(type, name);
}

}  // namespace ioc
