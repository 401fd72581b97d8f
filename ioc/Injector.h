#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace ioc {

class InjectionBinder;

// Handed to a class's `void Inject(ioc::Injector& in)`, which names every field it needs:
// `in(_saveService); in(_root, ioc::ContextViewKey);`. Each call fills a std::shared_ptr
// field by resolving its type (and name) through the binder; an unbound type gives null.
class Injector {
public:
    explicit Injector(InjectionBinder& binder) : _binder(binder) {}

    template <class T>
    void operator()(std::shared_ptr<T>& field, std::string_view name = {}) {
        field = std::static_pointer_cast<T>(Resolve(std::type_index(typeid(T)), name));
    }

private:
    std::shared_ptr<void> Resolve(std::type_index type, std::string_view name);

    InjectionBinder& _binder;
};

}  // namespace ioc
