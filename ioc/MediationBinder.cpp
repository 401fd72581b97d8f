/*
 * Gives a view of a bound type its own mediators, runs their hooks and recycles both mediators and
 * map entries when the view leaves. Bindings are found by the view's dynamic type. RegisterView
 * draws on _spare and _spareEntries, which Reserve fills in advance and RemoveView refills. Hooks
 * may call back into the binder, so the loops walk data taken out of the map or look it up again
 * on each pass.
 */
#include "ioc/MediationBinder.h"

namespace ioc {

MediationBinder::~MediationBinder() {
    // Moved to a local so that a hook calling RemoveView cannot erase from the map this loop
    // walks.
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
    const std::type_index viewType(typeid(view));
    auto binding = _bindings.find(viewType);
    if (binding == _bindings.end()) {
        return;
    }
    std::vector<std::unique_ptr<Mediator>>* mediators = nullptr;
    if (_spareEntries.empty()) {
        mediators = &_mediators[&view];
    } else {
        Mediators::node_type entry = std::move(_spareEntries.back());
        _spareEntries.pop_back();
        // A spare node needs only a new key; inserting it allocates no node, and its vector keeps
        // its capacity.
        entry.key() = &view;
        mediators = &_mediators.insert(std::move(entry)).position->second;
    }
    // The types bound when registering began: an OnRegister hook may bind further mediators.
    const size_t count = binding->second.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up again because the previous OnRegister may have changed the bindings. With two
        // types bound at the start and a third added by the first hook, count stays 2 and the
        // third waits for a later view.
        binding = _bindings.find(viewType);
        if (binding == _bindings.end() || i >= binding->second.size()) {
            break;
        }
        const MediatorType type = binding->second[i];
        std::unique_ptr<Mediator> spare;
        if (auto found = _spare.find(type.type); found != _spare.end() && !found->second.empty()) {
            spare = std::move(found->second.back());
            found->second.pop_back();
        }
        mediators->push_back(type.make(_injection, view, std::move(spare)));
        mediators->back()->OnRegister();
    }
}

void MediationBinder::Reserve(const IView& view) {
    const auto binding = _bindings.find(std::type_index(typeid(view)));
    if (binding == _bindings.end()) {
        return;
    }
    for (const MediatorType& type : binding->second) {
        _spare[type.type].push_back(type.create());
    }
    // An entry made under no view and taken out at once.
    Mediators::node_type entry = _mediators.extract(_mediators.try_emplace(nullptr).first);
    entry.mapped().reserve(binding->second.size());
    _spareEntries.push_back(std::move(entry));
}

void MediationBinder::RemoveView(IView& view) {
    auto found = _mediators.find(&view);
    if (found == _mediators.end()) {
        return;
    }
    // Taken out first, so a hook that removes or registers views does not disturb the loop.
    Mediators::node_type entry = _mediators.extract(found);
    for (auto& mediator : entry.mapped()) {
        mediator->OnRemove();
    }
    const auto binding = _bindings.find(std::type_index(typeid(view)));
    for (auto& mediator : entry.mapped()) {
        // The mediator's dynamic type picks its row. After an Unbind there is none, so the
        // mediator stays in the entry and is deleted by the clear below.
        const std::type_index type(typeid(*mediator));
        const MediatorType* bound = nullptr;
        if (binding != _bindings.end()) {
            for (const MediatorType& candidate : binding->second) {
                if (candidate.type == type) {
                    bound = &candidate;
                }
            }
        }
        if (bound != nullptr && bound->clear(*mediator)) {
            _spare[type].push_back(std::move(mediator));
        }
    }
    entry.mapped().clear();
    _spareEntries.push_back(std::move(entry));
}

}  // namespace ioc
