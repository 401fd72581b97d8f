#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_set>

#include "ioc/Binding.h"
#include "ioc/Injector.h"

namespace ioc {

// Binds contracts to what resolves them and makes injected instances.
//
//   binder.Bind<Clock>();                                     // a new Clock per resolve
//   binder.Bind<ISaveService>().To<LocalSaveService>().ToSingleton().CrossContext();
//   binder.Bind<BootSequenceManifest>().ToValue(manifest);    // fixed value, not owned
//   binder.Rebind<ISaveService>().To<CloudSaveService>().ToSingleton();
//   binder.Bind<IReader>().ToBinding<CloudSaveService>();     // the same singleton as above
//   std::shared_ptr<ISaveService> save = binder.GetInstance<ISaveService>();
//
// A binder looks in its own table first, then in the cross-context table it shares with the
// other contexts of the run. Instances are injected by the binder that resolves them.
// Resolving an unbound type gives null without a log line: callers such as optional
// injections treat absence as normal and log in their own words.
class InjectionBinder {
public:
    template <class T>
    class BindingBuilder;

    // A binder with a cross-context table of its own (one that is not part of a context).
    InjectionBinder();
    explicit InjectionBinder(std::shared_ptr<BindingTable> crossContext);
    // Releases what the singletons it made hold of each other (and, as the last holder of the
    // cross-context table, those of that table), so that singletons that inject each other do
    // not keep each other alive. Singletons held elsewhere stay, with their fields reset.
    ~InjectionBinder();
    InjectionBinder(const InjectionBinder&) = delete;
    InjectionBinder& operator=(const InjectionBinder&) = delete;

    // Binds T to itself (when it can be default-constructed); the builder refines the binding.
    // Binding a key that is bound already replaces that binding, with a warning.
    template <class T>
    BindingBuilder<T> Bind(std::string name = {});

    // Removes the binding of T from this binder and from the cross-context table. Singletons
    // made by it stay alive for those who hold them.
    template <class T>
    void Unbind(std::string_view name = {}) {
        Unbind(BindingKey{std::type_index(typeid(T)), std::string(name)});
    }

    // Unbind, then Bind.
    template <class T>
    BindingBuilder<T> Rebind(std::string name = {}) {
        Unbind<T>(name);
        return Bind<T>(std::move(name));
    }

    template <class T>
    bool HasBinding(std::string_view name = {}) const {
        return Find(BindingKey{std::type_index(typeid(T)), std::string(name)}) != nullptr;
    }

    template <class T>
    std::shared_ptr<T> GetInstance(std::string_view name = {}) {
        return std::static_pointer_cast<T>(Resolve(std::type_index(typeid(T)), name));
    }

    // The table of bindings every context of the run sees; child contexts share it.
    const std::shared_ptr<BindingTable>& CrossContextTable() const { return _crossContext; }

    // The type-erased resolve behind GetInstance: a pointer to the contract, or null.
    std::shared_ptr<void> Resolve(std::type_index type, std::string_view name = {});

    // Logs, once per type and name, that an injected field of `target` found no binding.
    void WarnUnbound(std::type_index type, std::string_view name, std::type_index target);

    // Fills an existing object's declared fields through its `Inject(Injector&)`, then calls its
    // `PostConstruct()`; either member may be absent. Both must be public to be seen.
    template <class T>
    void InjectInto(T& object) {
        if constexpr (requires(Injector & injector) { object.Inject(injector); }) {
            Injector injector(*this, std::type_index(typeid(T)));
            object.Inject(injector);
        }
        if constexpr (requires { object.PostConstruct(); }) {
            object.PostConstruct();
        }
    }

private:
    std::shared_ptr<Binding> Find(const BindingKey& key) const;
    void Insert(BindingTable& table, const BindingKey& key, std::shared_ptr<Binding> binding);
    void Unbind(const BindingKey& key);
    void MoveToCrossContext(const BindingKey& key, const std::shared_ptr<Binding>& binding);

    template <class T, class TImpl>
    static Binding::Factory MakeFactory() {
        return [](InjectionBinder& binder, Binding& binding) -> std::shared_ptr<void> {
            auto impl = std::make_shared<TImpl>();
            std::shared_ptr<T> contract = impl;
            // Published before injection so that singletons that need each other resolve.
            if (binding.singleton) {
                binding.instance = contract;
                if constexpr (requires(Injector & injector) { impl->Inject(injector); }) {
                    binding.releaseInjections = [made = std::weak_ptr<TImpl>(impl)] {
                        if (std::shared_ptr<TImpl> instance = made.lock()) {
                            Injector releasing = Injector::Releasing();
                            instance->Inject(releasing);
                        }
                    };
                }
            }
            binder.InjectInto(*impl);
            return contract;
        };
    }

    BindingTable _bindings;
    std::shared_ptr<BindingTable> _crossContext;
    std::unordered_set<BindingKey, BindingKeyHash> _warnedUnbound;
};

// Refines the binding Bind made; every call returns the builder for chaining.
template <class T>
class InjectionBinder::BindingBuilder {
public:
    BindingBuilder(InjectionBinder& binder, BindingKey key, std::shared_ptr<Binding> binding)
        : _binder(binder), _key(std::move(key)), _binding(std::move(binding)) {}

    // Resolves through an implementation type; it must be default-constructible.
    template <class TImpl>
    BindingBuilder& To() {
        static_assert(std::is_convertible_v<TImpl*, T*>, "the implementation must derive from T");
        _binding->factory = MakeFactory<T, TImpl>();
        _binding->instance.reset();
        return *this;
    }

    // Resolves through the binding of TImpl, so several contracts bound this way to one
    // singleton share its instance (one service object behind two of its interfaces).
    template <class TImpl>
    BindingBuilder& ToBinding() {
        static_assert(std::is_convertible_v<TImpl*, T*>, "the implementation must derive from T");
        _binding->factory = [](InjectionBinder& binder, Binding&) -> std::shared_ptr<void> {
            std::shared_ptr<T> contract = binder.GetInstance<TImpl>();
            return contract;
        };
        _binding->instance.reset();
        return *this;
    }

    // One instance, made at the first resolve and kept by the binding.
    BindingBuilder& ToSingleton() {
        _binding->singleton = true;
        return *this;
    }

    // A fixed, shared value; it is not injected.
    BindingBuilder& ToValue(std::shared_ptr<T> value) {
        _binding->factory = nullptr;
        _binding->instance = std::move(value);
        _binding->singleton = true;
        return *this;
    }

    // A fixed value owned elsewhere, which must outlive the binding and its users.
    BindingBuilder& ToValue(T& value) {
        return ToValue(std::shared_ptr<T>(std::shared_ptr<T>(), &value));
    }

    // Makes the binding visible to every context of the run.
    BindingBuilder& CrossContext() {
        _binder.MoveToCrossContext(_key, _binding);
        return *this;
    }

private:
    InjectionBinder& _binder;
    BindingKey _key;
    std::shared_ptr<Binding> _binding;
};

template <class T>
InjectionBinder::BindingBuilder<T> InjectionBinder::Bind(std::string name) {
    BindingKey key{std::type_index(typeid(T)), std::move(name)};
    auto binding = std::make_shared<Binding>();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        binding->factory = MakeFactory<T, T>();
    }
    Insert(_bindings, key, binding);
    return BindingBuilder<T>(*this, std::move(key), std::move(binding));
}

}  // namespace ioc
