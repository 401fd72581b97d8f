#pragma once

namespace engine::core {
class Runtime;
}

namespace engine::serial {
class ComponentRegistry;
}

namespace depot {

// The executable's own part of a runtime, after the game's: the component types and window
// classes of the demo scenes.
void RegisterDemoTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry);

}  // namespace depot
