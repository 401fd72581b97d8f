#pragma once

#include "ioc/Installer.h"

namespace framework::utilities {

// Binds the frame-routine and application-events providers for every context, in place of
// their do-nothing defaults. The application context always installs it first.
class UtilitiesPackageInstaller : public ioc::Installer {
protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}
};

}  // namespace framework::utilities
