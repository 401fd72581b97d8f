#pragma once

#include "ioc/Installer.h"

namespace framework::save {

// Replaces the do-nothing save service with the local storage one, for every context.
class SavePackageInstaller : public ioc::Installer {
protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}
};

}  // namespace framework::save
