#pragma once

namespace engine::core {
class Runtime;
}

namespace engine::serial {
class ComponentRegistry;
}

namespace engine::runtime {

// The engine's component types that scene files may name: renderers, cameras and lights,
// animators and particles, colliders, navigation, UI widgets and Bezier curves. RuntimeBuilder
// registers them before any layer's.
void RegisterTypes(core::Runtime& runtime, serial::ComponentRegistry& registry);

}  // namespace engine::runtime
