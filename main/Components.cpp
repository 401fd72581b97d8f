#include "main/Components.h"

#include "app/AppRoot.h"
#include "app/ForceGCCollectCommand.h"
#include "app/InstallerContextView.h"
#include "app/LazyInjectEngine.h"
#include "app/LoadNextSceneCommand.h"
#include "app/LogBootSequenceCommand.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/serial/ComponentRegistry.h"
#include "framework/api/RegisterTypeNames.h"
#include "framework/api/general/GeneralConfigInstaller.h"
#include "framework/save/SavePackageInstaller.h"
#include "framework/utilities/AppEventBehavior.h"
#include "framework/utilities/FrameRoutineRunner.h"
#include "framework/utilities/UtilitiesPackageInstaller.h"
#include "framework/windows/RegisterTypeNames.h"
#include "framework/windows/WindowClassRegistry.h"
#include "framework/windows/WindowsPackageInstaller.h"
#include "ioc/TypeName.h"

namespace depot {

void RegisterComponents(engine::serial::ComponentRegistry& registry,
                        framework::windows::WindowClassRegistry& /*windowClasses*/) {
    registry.Register<app::InstallerContextView>("InstallerContextView");
    registry.Register<app::AppRoot>("AppRoot");
    registry.Register<app::LazyInjectEngine>("LazyInjectEngine");
    registry.Register<framework::save::SavePackageInstaller>("SavePackageInstaller");
    registry.Register<framework::api::general::GeneralConfigInstaller>("GeneralConfigInstaller");
    registry.Register<framework::utilities::UtilitiesPackageInstaller>("UtilitiesPackageInstaller");
    registry.Register<framework::windows::WindowsPackageInstaller>("WindowsPackageInstaller");
    registry.Register<framework::utilities::FrameRoutineRunner>("FrameRoutineRunner");
    registry.Register<framework::utilities::AppEventBehavior>("AppEventBehavior");
    registry.Register<engine::render::Camera>("Camera");
    registry.Register<engine::render::DirectionalLight>("DirectionalLight");
    registry.Register<engine::render::MeshRenderer>("MeshRenderer");
    registry.Register<engine::render::ParticleRenderer>("ParticleRenderer");
    registry.Register<engine::render::RenderSettings>("RenderSettings");
    registry.Register<engine::anim::Animator>("Animator");
    registry.Register<engine::anim::ParticleSystem>("ParticleSystem");
}

void RegisterTypeNames() {
    framework::api::RegisterTypeNames();
    framework::windows::RegisterTypeNames();
    ioc::RegisterTypeName<app::AppRoot>("Core.App.AppRoot");
    ioc::RegisterTypeName<app::LoadNextSceneCommand>("Core.App.LoadNextSceneCommand");
    ioc::RegisterTypeName<app::LogBootSequenceCommand>("Core.Installers.LogBootSequenceCommand");
    ioc::RegisterTypeName<app::ForceGCCollectCommand>("Core.Installers.ForceGCCollectCommand");
    ioc::RegisterTypeName<framework::save::SavePackageInstaller>(
        "Core.Save.Installer.SavePackageInstaller");
    ioc::RegisterTypeName<framework::utilities::UtilitiesPackageInstaller>(
        "Core.Utilities.Installer.UtilitiesPackageInstaller");
}

}  // namespace depot
