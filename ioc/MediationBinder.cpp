#include "ioc/MediationBinder.h"

namespace ioc {

MediationBinder::~MediationBinder() {
    auto remaining = std::move(_mediators);
    for (auto& [view, mediators] : remaining) {
        for (auto& mediator : mediators) {
            mediator->OnRemove();
        }
    }
}

void MediationBinder::RegisterView(IView& view) {
    if (_mediators.contains(&view)) {
        return;
    }
    auto binding = _bindings.find(std::type_index(typeid(view)));
    if (binding == _bindings.end()) {
        return;
    }
    // A copy: an OnRegister hook may bind further mediators.
    std::vector<Factory> factories = binding->second;
    auto& mediators = _mediators[&view];
    for (const Factory& factory : factories) {
        mediators.push_back(factory(_injection, view));
        mediators.back()->OnRegister();
    }
}

void MediationBinder::RemoveView(IView& view) {
    auto found = _mediators.find(&view);
    if (found == _mediators.end()) {
        return;
    }
    // Taken out first, so a hook that removes or registers views does not disturb the loop.
    std::vector<std::unique_ptr<Mediator>> mediators = std::move(found->second);
    _mediators.erase(found);
    for (auto& mediator : mediators) {
        mediator->OnRemove();
    }
}

}  // namespace ioc
