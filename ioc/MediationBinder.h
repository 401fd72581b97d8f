#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "ioc/IView.h"
#include "ioc/InjectionBinder.h"
#include "ioc/Mediator.h"

namespace ioc {

// Binds view types to mediator types and keeps the mediators of the registered views.
//
//   mediation.Bind<FacilityView>().To<FacilityMediator>();
//   mediation.RegisterView(view);   // creates, injects, OnRegister
//   mediation.RemoveView(view);     // OnRemove, releases
class MediationBinder {
public:
    template <class TView>
    class BindingBuilder;

    explicit MediationBinder(InjectionBinder& injection) : _injection(injection) {}
    // Mediators whose views are still registered get OnRemove, so none is left listening.
    ~MediationBinder();
    MediationBinder(const MediationBinder&) = delete;
    MediationBinder& operator=(const MediationBinder&) = delete;

    template <class TView>
    BindingBuilder<TView> Bind() {
        static_assert(std::is_base_of_v<IView, TView>, "views implement ioc::IView");
        return BindingBuilder<TView>(_bindings[std::type_index(typeid(TView))]);
    }

    // Later views of the type get no mediators; existing mediators stay until their view goes.
    template <class TView>
    void Unbind() {
        _bindings.erase(std::type_index(typeid(TView)));
    }

    // Gives the view one mediator per mediator type bound to its type, in binding order. A view
    // registered already, or of an unbound type, gets nothing.
    void RegisterView(IView& view);
    // OnRemove, then each mediator goes back to a new one's state (its injected references let
    // go) and waits for the next view of its type, so that views coming and going allocate
    // nothing once their mediators exist; a type that cannot be assigned is deleted instead.
    void RemoveView(IView& view);
    bool IsRegistered(const IView& view) const { return _mediators.contains(&view); }
    // Makes one more set of the mediators a view of this one's type gets, kept for the next
    // view to register, so that registering it allocates nothing.
    void Reserve(const IView& view);

private:
    using Mediators = std::unordered_map<const IView*, std::vector<std::unique_ptr<Mediator>>>;
    struct MediatorType {
        std::type_index type;
        std::unique_ptr<Mediator> (*create)();
        // A mediator for the view, injected: the spare one given, or a new one.
        std::unique_ptr<Mediator> (*make)(InjectionBinder&, IView&, std::unique_ptr<Mediator>);
        // Puts a removed mediator back to a new one's state; false when its type cannot be.
        bool (*clear)(Mediator&);
    };

    InjectionBinder& _injection;
    std::unordered_map<std::type_index, std::vector<MediatorType>> _bindings;
    Mediators _mediators;
    // Removed mediators by type, and the emptied entries of _mediators, for reuse.
    std::unordered_map<std::type_index, std::vector<std::unique_ptr<Mediator>>> _spare;
    std::vector<Mediators::node_type> _spareEntries;
};

// Adds mediator types to one view type's binding.
template <class TView>
class MediationBinder::BindingBuilder {
public:
    explicit BindingBuilder(std::vector<MediatorType>& types) : _types(types) {}

    template <class TMediator>
    BindingBuilder& To() {
        static_assert(std::is_base_of_v<ViewMediator<typename TMediator::ViewType>, TMediator> &&
                          std::is_base_of_v<typename TMediator::ViewType, TView>,
                      "the mediator must be a ViewMediator of this view type or of a base");
        _types.push_back(
            {std::type_index(typeid(TMediator)),
             []() -> std::unique_ptr<Mediator> { return std::make_unique<TMediator>(); },
             [](InjectionBinder& injection, IView& view, std::unique_ptr<Mediator> spare) {
                 std::unique_ptr<Mediator> mediator =
                     spare ? std::move(spare) : std::make_unique<TMediator>();
                 auto& typed = static_cast<TMediator&>(*mediator);
                 typed.View = &static_cast<TView&>(view);
                 injection.InjectInto(typed);
                 return mediator;
             },
             [](Mediator& mediator) {
                 if constexpr (std::is_default_constructible_v<TMediator> &&
                               std::is_copy_assignable_v<TMediator>) {
                     static_cast<TMediator&>(mediator) = TMediator{};
                     return true;
                 } else {
                     return false;
                 }
             }});
        return *this;
    }

private:
    std::vector<MediatorType>& _types;
};

}  // namespace ioc
