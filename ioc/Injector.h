#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace ioc {

class InjectionBinder;

// Handed to a class's `void Inject(ioc::Injector& in)`, which names every field it needs:
// `in(_saveService); in(_root, ioc::ContextViewKey);`. Each call fills a std::shared_ptr (or
// std::weak_ptr) field by resolving its type (and name) through the binder. A type nobody bound
// leaves the field null and logs a warning naming the type and the class being injected (once
// per binder and type), since it is nearly always a missing line in an installer. A field that
// may stay empty by design says so with `in.Optional(field)`.
//
// An injector without a binder releases instead: each declared field is reset, which is how a
// binder that goes away breaks the reference cycles of singletons that inject each other.
class Injector {
public:
    Injector(InjectionBinder& binder, std::type_index target) : _binder(&binder), _target(target) {}
    static Injector Releasing() { return Injector(); }

    template <class T>
    void operator()(std::shared_ptr<T>& field, std::string_view name = {}) {
        Fill(field, name, true);
    }
    // A field that must not keep what it refers to alive: the back reference of two singletons
    // that know each other.
    template <class T>
    void operator()(std::weak_ptr<T>& field, std::string_view name = {}) {
        Fill(field, name, true);
    }
    // A field whose type a context may leave unbound on purpose: no warning when it is.
    template <class Pointer>
    void Optional(Pointer& field, std::string_view name = {}) {
        Fill(field, name, false);
    }

private:
    Injector() = default;

    template <class Pointer>
    void Fill(Pointer& field, std::string_view name, bool required) {
        using T = typename Pointer::element_type;
        if (_binder == nullptr) {
            field.reset();
            return;
        }
        field = std::static_pointer_cast<T>(Resolve(std::type_index(typeid(T)), name, required));
    }
    std::shared_ptr<void> Resolve(std::type_index type, std::string_view name, bool required);

    InjectionBinder* _binder = nullptr;
    std::type_index _target = typeid(void);
};

}  // namespace ioc
