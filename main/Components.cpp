#include "main/Components.h"

#include "app/AppRoot.h"
#include "app/ForceGCCollectCommand.h"
#include "app/InstallerContextView.h"
#include "app/LazyInjectEngine.h"
#include "app/LoadNextSceneCommand.h"
#include "app/LogBootSequenceCommand.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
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
#include "ioc/TypeName.h"
#include "main/demo/DemoPatrol.h"
#include "main/demo/DemoTriggerLight.h"

namespace depot {

void RegisterComponents(engine::serial::ComponentRegistry& registry) {
    registry.Register<app::InstallerContextView>("InstallerContextView");
    registry.Register<app::AppRoot>("AppRoot");
    registry.Register<app::LazyInjectEngine>("LazyInjectEngine");
    registry.Register<framework::save::SavePackageInstaller>("SavePackageInstaller");
    registry.Register<framework::api::general::GeneralConfigInstaller>("GeneralConfigInstaller");
    registry.Register<framework::utilities::UtilitiesPackageInstaller>("UtilitiesPackageInstaller");
    registry.Register<framework::utilities::FrameRoutineRunner>("FrameRoutineRunner");
    registry.Register<framework::utilities::AppEventBehavior>("AppEventBehavior");
    registry.Register<engine::render::Camera>("Camera");
    registry.Register<engine::render::DirectionalLight>("DirectionalLight");
    registry.Register<engine::render::MeshRenderer>("MeshRenderer");
    registry.Register<engine::render::ParticleRenderer>("ParticleRenderer");
    registry.Register<engine::render::RenderSettings>("RenderSettings");
    registry.Register<engine::anim::Animator>("Animator");
    registry.Register<engine::anim::ParticleSystem>("ParticleSystem");
    registry.Register<engine::physics::BoxCollider>("BoxCollider");
    registry.Register<engine::physics::SphereCollider>("SphereCollider");
    registry.Register<engine::physics::CapsuleCollider>("CapsuleCollider");
    registry.Register<engine::nav::NavMeshSurface>("NavMeshSurface");
    registry.Register<engine::nav::NavMeshObstacle>("NavMeshObstacle");
    registry.Register<engine::nav::NavMeshAgent>("NavMeshAgent");
    registry.Register<engine::nav::NavMeshSettings>("NavMeshSettings");
    registry.Register<demo::DemoPatrol>("DemoPatrol");
    registry.Register<demo::DemoTriggerLight>("DemoTriggerLight");
}

void RegisterTypeNames() {
    framework::api::RegisterTypeNames();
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
