#pragma once

#include "ioc/Installer.h"

namespace game::context {

// The game's windows: their view-mediator pairs, and the boot step that opens the money
// counter. No injections, no commands.
class WindowsInstaller : public ioc::Installer {
public:
    WindowsInstaller();

protected:
    void MapInjections() override {}
    void MapMediators() override;
    void MapCommands() override {}
};

}  // namespace game::context
