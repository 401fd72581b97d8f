#pragma once

namespace engine::core {
class Runtime;
}

namespace engine::serial {
class ComponentRegistry;
}

namespace framework::sdk {

// The SDK bundle's part of a runtime: the components and the data asset scenes and templates
// name, the bundle's concrete classes in its order (analytics, ads mediation, acquisition; the
// networks, wrappers, laws and identifier holders) and the full names its log lines print.
void RegisterSdkTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry);

}  // namespace framework::sdk
