#pragma once

#include <vector>

#include "ioc/Installer.h"

namespace framework::camera {

// Installs the camera manager for every context, and constructs it during the boot so that it
// sees the game scene load.
class CameraManagerInstaller : public ioc::Installer {
public:
    CameraManagerInstaller();

protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}
};

}  // namespace framework::camera
