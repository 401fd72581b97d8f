#pragma once

namespace engine::core {
class Runtime;
}

namespace engine::serial {
class ComponentRegistry;
}

namespace framework {

// The framework's part of a runtime: the component types of its packages (installers, camera,
// UI tools, utilities, render features), the render features in the pipeline of a runtime that
// draws, the window class registry the layers above fill, the full names its log lines print,
// and the camera's section of the state report. Registering again in another
// runtime is fine; the names are the same.
void RegisterTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry);

}  // namespace framework
