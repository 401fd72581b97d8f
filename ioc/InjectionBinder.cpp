/*
 * Resolves contracts through two binding tables, the binder's own and one shared between contexts.
 * Resolve returns a binding's stored instance or runs its factory, which may come back into
 * Resolve while injecting what it made. Insert adds bindings, and MoveToCrossContext shifts one
 * into the shared table.
 */
#include "ioc/InjectionBinder.h"

#include "engine/core/Log.h"
#include "ioc/TypeName.h"

namespace ioc {

namespace {

std::string Describe(const BindingKey& key) {
    std::string text = TypeName(key.type);
    if (!key.name.empty()) {
        text += " (" + key.name + ")";
    }
    return text;
}

}  // namespace

InjectionBinder::InjectionBinder() : InjectionBinder(std::make_shared<BindingTable>()) {}

InjectionBinder::InjectionBinder(std::shared_ptr<BindingTable> crossContext)
    : _crossContext(crossContext ? std::move(crossContext) : std::make_shared<BindingTable>()) {}

namespace {

void ReleaseInjections(const BindingTable& table) {
    for (const auto& [key, binding] : table) {
        if (binding->releaseInjections) {
            binding->releaseInjections();
        }
    }
}

}  // namespace

InjectionBinder::~InjectionBinder() {
    ReleaseInjections(_bindings);
    // A count of one means this binder is the last holder; while others share the table, its
    // singletons must keep their injected fields.
    if (_crossContext.use_count() == 1) {
        ReleaseInjections(*_crossContext);
    }
}

std::shared_ptr<void> InjectionBinder::Resolve(std::type_index type, std::string_view name) {
    // Held here so that an unbind during injection does not free the binding being used.
    std::shared_ptr<Binding> binding = Find(BindingKey{type, std::string(name)});
    if (!binding) {
        return nullptr;
    }
    // A singleton's factory stores the instance before injecting it, so a cycle arriving here gets
    // the same object, possibly with fields still empty.
    if (binding->instance) {
        return binding->instance;
    }
    if (!binding->factory) {
        return nullptr;
    }
    // This binder injects the result, so a cross-context singleton takes its fields from whichever
    // binder resolves it first.
    return binding->factory(*this, *binding);
}

void InjectionBinder::WarnUnbound(std::type_index type, std::string_view name,
                                  std::type_index target) {
    BindingKey key{type, std::string(name)};
    if (_warnedUnbound.insert(key).second) {
        engine::core::Log::Warning("InjectionBinder: " + Describe(key) + " is not bound; " +
                                   TypeName(target) + " gets no instance of it");
    }
}

std::shared_ptr<Binding> InjectionBinder::Find(const BindingKey& key) const {
    if (auto found = _bindings.find(key); found != _bindings.end()) {
        return found->second;
    }
    if (auto found = _crossContext->find(key); found != _crossContext->end()) {
        return found->second;
    }
    return nullptr;
}

void InjectionBinder::Insert(BindingTable& table, const BindingKey& key,
                             std::shared_ptr<Binding> binding) {
    auto [entry, inserted] = table.try_emplace(key, binding);
    if (!inserted) {
        // Calling CrossContext twice on one builder brings the same binding here again, which
        // replaces nothing.
        if (entry->second != binding) {
            engine::core::Log::Warning("InjectionBinder: " + Describe(key) +
                                       " was bound already; the new binding replaces it");
        }
        entry->second = std::move(binding);
    }
}

// Called on a child context's binder, this also removes the shared binding for the other contexts.
void InjectionBinder::Unbind(const BindingKey& key) {
    _bindings.erase(key);
    _crossContext->erase(key);
}

void InjectionBinder::MoveToCrossContext(const BindingKey& key,
                                         const std::shared_ptr<Binding>& binding) {
    // A later Bind may have put another binding under this key; that one stays local and hides the
    // one moved.
    if (auto found = _bindings.find(key); found != _bindings.end() && found->second == binding) {
        _bindings.erase(found);
    }
    Insert(*_crossContext, key, binding);
}

}  // namespace ioc
