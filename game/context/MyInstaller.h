#pragma once

#include "ioc/Installer.h"

namespace game::context {

// The game's shared signals, bound across contexts so that the application context's developer
// commands and the game's models share one instance of each. No boot commands, no mediators,
// no commands.
class MyInstaller : public ioc::Installer {
protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}
};

}  // namespace game::context
