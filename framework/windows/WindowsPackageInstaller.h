#pragma once

#include <vector>

#include "ioc/Installer.h"

namespace framework::windows {

// Binds the window system's signals and services for every context, in place of the
// do-nothing window services, and boots it with WindowsInitializeCommand.
class WindowsPackageInstaller : public ioc::Installer {
public:
    WindowsPackageInstaller();

protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}
};

}  // namespace framework::windows
