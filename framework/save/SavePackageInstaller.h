#pragma once

#include <vector>

#include "ioc/Installer.h"

namespace framework::save {

// Replaces the do-nothing save service with the local storage one, for every context.
class SavePackageInstaller : public ioc::Installer {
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

}  // namespace framework::save
