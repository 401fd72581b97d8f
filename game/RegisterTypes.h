#pragma once

namespace engine::core {
class Runtime;
}

namespace engine::serial {
class ComponentRegistry;
}

namespace game {

// The game's part of a runtime, after the application frame's (which it registers first): the
// component and data-asset types of the economy and the depot, the game's window classes, the
// full names of its installers and commands, and the depot's sections of the state report. The
// one list of the game's types.
void RegisterTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry);

}  // namespace game
