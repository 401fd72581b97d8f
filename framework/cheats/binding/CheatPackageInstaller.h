#pragma once

#include "framework/cheats/CheatSettings.h"
#include "ioc/Installer.h"

namespace framework::cheats::binding {

// Brings the cheat package into its context: the authored settings, for every context. In the
// shipped configuration that is all (no boot command; the do-nothing cheat service and view
// stay). With the developer menu it also binds the extended cheat service and a cheat screen
// made under the cheat root, shown at start when the settings and the stored switch say so, and
// boots with InitializeCheatsCommand.
class CheatPackageInstaller : public ioc::Installer {
public:
    template <class V>
    void VisitFields(V& v) {
        ioc::Installer::VisitFields(v);
        v("_cheatSettings", _cheatSettings);
    }

protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}

private:
    void BindDeveloperMenu();

    CheatSettings _cheatSettings;
};

}  // namespace framework::cheats::binding
