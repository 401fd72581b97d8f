#pragma once

#include <functional>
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
    void RemoveView(IView& view);
    bool IsRegistered(const IView& view) const { return _mediators.contains(&view); }

private:
    using Factory = std::function<std::unique_ptr<Mediator>(InjectionBinder&, IView&)>;

    InjectionBinder& _injection;
    std::unordered_map<std::type_index, std::vector<Factory>> _bindings;
    std::unordered_map<const IView*, std::vector<std::unique_ptr<Mediator>>> _mediators;
};

// Adds mediator types to one view type's binding.
template <class TView>
class MediationBinder::BindingBuilder {
public:
    explicit BindingBuilder(std::vector<Factory>& factories) : _factories(factories) {}

    template <class TMediator>
    BindingBuilder& To() {
        static_assert(std::is_base_of_v<ViewMediator<typename TMediator::ViewType>, TMediator> &&
                          std::is_base_of_v<typename TMediator::ViewType, TView>,
                      "the mediator must be a ViewMediator of this view type or of a base");
        _factories.push_back([](InjectionBinder& injection, IView& view) {
            auto mediator = std::make_unique<TMediator>();
            mediator->View = &static_cast<TView&>(view);
            injection.InjectInto(*mediator);
            return std::unique_ptr<Mediator>(std::move(mediator));
        });
        return *this;
    }

private:
    std::vector<Factory>& _factories;
};

}  // namespace ioc
