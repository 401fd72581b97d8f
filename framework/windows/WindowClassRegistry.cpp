/*
 * Pairs window class names with type indexes in a plain list, searched from the front both to look
 * a name up and to refuse duplicates.
 */
#include "framework/windows/WindowClassRegistry.h"

#include "engine/core/Log.h"

namespace framework::windows {

// Asks the runtime first, so later calls get the same registry with its entries instead of adding
// another.
WindowClassRegistry& WindowClassRegistry::Of(engine::core::Runtime& runtime) {
    if (WindowClassRegistry* registry = runtime.GetSystem<WindowClassRegistry>()) {
        return *registry;
    }
    return runtime.AddSystem(std::make_unique<WindowClassRegistry>());
}

std::optional<std::type_index> WindowClassRegistry::Find(std::string_view name) const {
    for (const auto& [known, type] : _classes) {
        if (known == name) {
            return type;
        }
    }
    return std::nullopt;
}

// A match on either half refuses the pair: with ("A", X) stored, both ("A", Y) and ("B", X) are
// dropped.
void WindowClassRegistry::Add(std::string name, std::type_index type) {
    for (const auto& [known, knownType] : _classes) {
        if (known == name || knownType == type) {
            engine::core::Log::Error("Window class registered twice: " + name);
            return;
        }
    }
    _classes.emplace_back(std::move(name), type);
}

}  // namespace framework::windows
