#pragma once

namespace engine::serial {
class ComponentRegistry;
}

namespace framework::windows {
class WindowClassRegistry;
}

namespace depot {

// Registers every component and data-asset type that scene and resource files may name, and the
// window classes among them that the windows configuration may name. This list is the one place
// where a type becomes available to authored data.
void RegisterComponents(engine::serial::ComponentRegistry& registry,
                        framework::windows::WindowClassRegistry& windowClasses);
// Gives the framework's and the game's types the full names log lines print, and the game's
// window layers their names.
void RegisterTypeNames();

}  // namespace depot
