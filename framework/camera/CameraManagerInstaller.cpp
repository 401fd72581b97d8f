/*
 * Binds the camera manager's interface to one singleton shared across contexts, and queues a boot
 * command for that same interface so that the instance is built before anything asks for it.
 */
#include "framework/camera/CameraManagerInstaller.h"

#include "framework/api/camera/ICameraManager.h"
#include "framework/camera/CameraManagerImpl.h"
#include "ioc/InjectCommand.h"
#include "ioc/InjectionBinder.h"

namespace framework::camera {

CameraManagerInstaller::CameraManagerInstaller() {
    _bootSequenceCommands = {
        ioc::CommandEntry::Of<ioc::InjectCommand<api::camera::ICameraManager>>()};
}

void CameraManagerInstaller::MapInjections() {
    injectionBinder->Rebind<api::camera::ICameraManager>()
        .To<CameraManagerImpl>()
        .ToSingleton()
        .CrossContext();
}

}  // namespace framework::camera
