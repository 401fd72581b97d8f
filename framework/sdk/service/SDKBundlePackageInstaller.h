#pragma once

#include "ioc/Installer.h"

namespace framework::sdk::service {

// The SDK package's installer: the SDK start-up and analytics adapter contracts become the
// one SDK service, constructed by the boot sequence's InjectCommand<ISDKInitialization>.
class SDKBundlePackageInstaller : public ioc::Installer {
public:
    SDKBundlePackageInstaller();

protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}
};

}  // namespace framework::sdk::service
