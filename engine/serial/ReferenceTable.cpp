/*
 * Collects targets by id during building and binds the deferred references in one pass afterwards.
 * Targets are kept as plain pointers, so ResolveAll must run while the objects still exist.
 */
#include "engine/serial/ReferenceTable.h"

#include "engine/core/DataError.h"

namespace engine::serial {

void ReferenceTable::Add(int64_t id, const Target& target, const std::string& location) {
    // emplace keeps the first entry when the id is taken. Objects and components share this map,
    // so they cannot use the same id either.
    if (!_targets.emplace(id, target).second) {
        throw core::DataError(location + ": id " + std::to_string(id) + " is used twice");
    }
}

void ReferenceTable::AddObject(int64_t id, core::GameObject& object, const std::string& location) {
    Add(id, {&object, nullptr}, location);
}

void ReferenceTable::AddComponent(int64_t id, core::Component& component,
                                  const std::string& location) {
    Add(id, {nullptr, &component}, location);
}

void ReferenceTable::Defer(int64_t id, std::string location, Binder binder) {
    _pending.push_back({id, std::move(location), std::move(binder)});
}

void ReferenceTable::ResolveAll() {
    for (const Pending& pending : _pending) {
        auto it = _targets.find(pending.id);
        if (it == _targets.end()) {
            throw core::DataError(pending.location + ": no object or component has id " +
                                  std::to_string(pending.id));
        }
        if (std::string problem = pending.binder(it->second); !problem.empty()) {
            throw core::DataError(pending.location + ": id " + std::to_string(pending.id) + " " +
                                  problem);
        }
    }
    // Reached only when every binder succeeded; after a throw the list keeps its entries.
    _pending.clear();
}

}  // namespace engine::serial
