#pragma once

namespace engine::core {
class Runtime;
}

namespace engine::serial {
class ComponentRegistry;
}

namespace app {

// The application frame's part of a runtime, after the framework's (which it registers first):
// the application root, the installer context view, the injection access and the full names of
// the boot commands.
void RegisterTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry);

}  // namespace app
