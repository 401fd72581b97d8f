#pragma once

#include <vector>

#include "ioc/Installer.h"

namespace framework::utilities {

// Binds the frame-routine and application-events providers for every context, in place of
// their do-nothing defaults. The application context always installs it first.
class UtilitiesPackageInstaller : public ioc::Installer {
public:
    const std::vector<ioc::CommandEntry>& BootSequenceCommands() const override {
        return _bootSequenceCommands;
    }

protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}

private:
    std::vector<ioc::CommandEntry> _bootSequenceCommands;
};

}  // namespace framework::utilities
