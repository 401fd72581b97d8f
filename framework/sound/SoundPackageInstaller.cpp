/*
 * Binds the sound library and the service that injects it, then queues a boot command for the
 * service's interface.
 */
#include "framework/sound/SoundPackageInstaller.h"

#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/sound/SoundOperationsService.h"
#include "ioc/InjectCommand.h"
#include "ioc/InjectionBinder.h"

namespace framework::sound {

SoundPackageInstaller::SoundPackageInstaller() {
    _bootSequenceCommands = {
        ioc::CommandEntry::Of<ioc::InjectCommand<api::sound::ISoundOperationsService>>()};
}

void SoundPackageInstaller::MapInjections() {
    // Binds the very instance that VisitFields visits, so the service plays the authored sounds.
    injectionBinder->Bind<SoundLibrary>().ToValue(_library).CrossContext();
    // A singleton, so every caller shares one set of voices, volumes and mutes.
    injectionBinder->Rebind<api::sound::ISoundOperationsService>()
        .To<SoundOperationsService>()
        .ToSingleton()
        .CrossContext();
}

}  // namespace framework::sound
