#pragma once

#include <optional>

#include "app/InstallerContext.h"

namespace app {

// The application's context, the first of the run and the parent of every later one: it binds
// a do-nothing service for every contract, the engine's services, the loading screen's
// mediator, the utilities installer and the installers listed on the application root, and ends
// its boot by loading the next scene.
class AppContext : public InstallerContext {
public:
    using InstallerContext::InstallerContext;

    std::optional<ioc::CommandEntry> PostInstallCommand() const override;

protected:
    void mapInstallers() override;
    void mapBindings() override;
};

}  // namespace app
