#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace ioc {

class InjectionBinder;

// Handed to a class's `void Inject(ioc::Injector& in)`, which names every field it needs:
// `in(_saveService); in(_root, ioc::ContextViewKey);`. Each call fills a std::shared_ptr (or
// std::weak_ptr) field by resolving its type (and name) through the binder; an unbound type
// gives null.
//
// An injector without a binder releases instead: each declared field is reset, which is how a
// binder that goes away breaks the reference cycles of singletons that inject each other.
class Injector {
public:
    explicit Injector(InjectionBinder& binder) : _binder(&binder) {}
    static Injector Releasing() { return Injector(); }

    template <class T>
    void operator()(std::shared_ptr<T>& field, std::string_view name = {}) {
        if (_binder == nullptr) {
            field.reset();
            return;
        }
        field = std::static_pointer_cast<T>(Resolve(std::type_index(typeid(T)), name));
    }
    // A field that must not keep what it refers to alive: the back reference of two singletons
    // that know each other.
    template <class T>
    void operator()(std::weak_ptr<T>& field, std::string_view name = {}) {
        if (_binder == nullptr) {
            field.reset();
            return;
        }
        field = std::static_pointer_cast<T>(Resolve(std::type_index(typeid(T)), name));
    }

private:
    Injector() = default;
    std::shared_ptr<void> Resolve(std::type_index type, std::string_view name);

    InjectionBinder* _binder = nullptr;
};

}  // namespace ioc
