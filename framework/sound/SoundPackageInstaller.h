#pragma once

#include <memory>

#include "framework/sound/SoundLibrary.h"
#include "ioc/Installer.h"

namespace framework::sound {

// Replaces the do-nothing sound service with SoundOperationsService for every context, playing
// the library authored on this installer, and constructs the service during the boot so that
// the sound device is open before the game starts.
class SoundPackageInstaller : public ioc::Installer {
public:
    SoundPackageInstaller();

    template <class V>
    void VisitFields(V& v) {
        ioc::Installer::VisitFields(v);
        _library->VisitFields(v);
    }

protected:
    void MapInjections() override;
    void MapMediators() override {}
    void MapCommands() override {}

private:
    std::shared_ptr<SoundLibrary> _library = std::make_shared<SoundLibrary>();
};

}  // namespace framework::sound
