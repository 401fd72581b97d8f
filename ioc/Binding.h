#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace ioc {

class InjectionBinder;

// What a binding is found by: the contract's type and an optional name.
struct BindingKey {
    std::type_index type;
    std::string name;

    bool operator==(const BindingKey&) const = default;
};

struct BindingKeyHash {
    size_t operator()(const BindingKey& key) const {
        return std::hash<std::type_index>()(key.type) ^ (std::hash<std::string>()(key.name) << 1);
    }
};

// One contract's binding: a factory that makes (and injects) an instance, and the instance
// kept for a singleton or a fixed value. Instances are type-erased pointers to the contract.
struct Binding {
    using Factory = std::function<std::shared_ptr<void>(InjectionBinder&, Binding&)>;

    Factory factory;
    std::shared_ptr<void> instance;
    bool singleton = false;
    // Resets the injected fields of the singleton the factory made, when its binder goes.
    std::function<void()> releaseInjections;
};

// Bindings by key. Shared so that a builder can move its binding between tables.
using BindingTable = std::unordered_map<BindingKey, std::shared_ptr<Binding>, BindingKeyHash>;

}  // namespace ioc
