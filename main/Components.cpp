/*
 * Fills the program's name tables. RegisterComponents pairs C++ types with string names in the
 * component and window registries it is given, and RegisterTypeNames gives chosen types the full
 * names that log lines print. The first writes to its arguments, the second to the process-wide
 * registry behind ioc::TypeName, and neither reads what the other wrote. The names are literals,
 * so renaming or moving a class leaves them as they were.
 */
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
#include "engine/path/BezierCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/api/RegisterTypeNames.h"
#include "framework/api/camera/ICameraManager.h"
#include "framework/api/general/GeneralConfigInstaller.h"
#include "framework/camera/CameraInput.h"
#include "framework/camera/CameraManagerInstaller.h"
#include "framework/camera/CameraViewBounds.h"
#include "framework/camera/ClickSender.h"
#include "framework/camera/PositionCameraController.h"
#include "framework/camera/ZoomCameraController.h"
#include "framework/save/SavePackageInstaller.h"
#include "framework/ui/ProjectVersionView.h"
#include "framework/ui/SafeArea.h"
#include "framework/ui/SafeAreaSimulator.h"
#include "framework/ui/ShadingUI.h"
#include "framework/utilities/AppEventBehavior.h"
#include "framework/utilities/FrameRoutineRunner.h"
#include "framework/utilities/UtilitiesPackageInstaller.h"
#include "framework/windows/RegisterTypeNames.h"
#include "framework/windows/WindowClassRegistry.h"
#include "framework/windows/WindowsPackageInstaller.h"
#include "game/context/CoreRoot.h"
#include "game/context/GameRoot.h"
#include "game/context/InitializeWindowCommand.h"
#include "game/context/MyInstaller.h"
#include "game/context/WindowsInstaller.h"
#include "game/depot/BusView.h"
#include "game/depot/PassengerManagerView.h"
#include "game/depot/PassengerOutSpawnerView.h"
#include "game/depot/PassengerTriggerView.h"
#include "game/depot/PassengerView.h"
#include "game/depot/PathControllerView.h"
#include "game/depot/PathView.h"
#include "game/facilities/FacilityEnvManagerView.h"
#include "game/facilities/FacilityEnvMatControlMark.h"
#include "game/facilities/FacilityEnvMatControlView.h"
#include "game/facilities/FacilityEnvSwitcherView.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/facilities/FacilityView.h"
#include "game/facilities/HideObjectView.h"
#include "game/windows/BusBuyPopupView.h"
#include "game/windows/BuyBusPopupManager.h"
#include "game/windows/FacilityUIItemView.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/MoneyCounterManager.h"
#include "game/windows/MoneyCounterUIView.h"
#include "game/windows/SomeView.h"
#include "game/windows/UpgradeFacilitiesPopupManager.h"
#include "game/windows/UpgradeFacilityPopupView.h"
#include "ioc/InjectCommand.h"
#include "ioc/TypeName.h"
#include "main/UiDemo.h"
#include "main/UiEventSystemAdapter.h"
#include "main/demo/DemoCounterManager.h"
#include "main/demo/DemoCounterWindow.h"
#include "main/demo/DemoOtherPopupWindow.h"
#include "main/demo/DemoPatrol.h"
#include "main/demo/DemoPopupManager.h"
#include "main/demo/DemoPopupWindow.h"
#include "main/demo/DemoTriggerLight.h"
#include "main/demo/DemoWindowBox.h"

namespace depot {

// Both registries are filled in place. A new component needs its header included above and a row
// here; a window also needs a row in windowClasses. Each string is the class name without its
// namespace, so classes from different namespaces share one flat set of names and two of the same
// name would compete for one key.
void RegisterComponents(engine::serial::ComponentRegistry& registry,
                        framework::windows::WindowClassRegistry& windowClasses) {
    // The literal is what the registry is told, not the C++ name: app::InstallerContextView is
    // entered as plain "InstallerContextView".
    registry.Register<app::InstallerContextView>("InstallerContextView");
    registry.Register<app::AppRoot>("AppRoot");
    registry.Register<app::LazyInjectEngine>("LazyInjectEngine");
    registry.Register<framework::save::SavePackageInstaller>("SavePackageInstaller");
    registry.Register<framework::api::general::GeneralConfigInstaller>("GeneralConfigInstaller");
    registry.Register<framework::utilities::UtilitiesPackageInstaller>("UtilitiesPackageInstaller");
    registry.Register<framework::windows::WindowsPackageInstaller>("WindowsPackageInstaller");
    registry.Register<game::context::GameRoot>("GameRoot");
    registry.Register<game::context::CoreRoot>("CoreRoot");
    registry.Register<game::context::MyInstaller>("MyInstaller");
    // The one row that goes through RegisterAsset: FacilityScriptable is entered as an asset, not
    // as a component, though its name is given in the same form.
    registry.RegisterAsset<game::facilities::FacilityScriptable>("FacilityScriptable");
    registry.Register<game::context::WindowsInstaller>("WindowsInstaller");
    registry.Register<game::facilities::FacilityView>("FacilityView");
    registry.Register<game::windows::SomeView>("SomeView");
    registry.Register<game::windows::FacilityUIItemView>("FacilityUIItemView");
    // A manager's name does not follow from its window's: UpgradeFacilitiesPopupManager has the
    // plural where UpgradeFacilityPopupView has the singular, and BuyBusPopupManager turns round
    // the words of BusBuyPopupView. Copy these strings rather than deriving one from the other.
    registry.Register<game::windows::UpgradeFacilitiesPopupManager>(
        "UpgradeFacilitiesPopupManager");
    registry.Register<game::windows::BuyBusPopupManager>("BuyBusPopupManager");
    registry.Register<game::windows::MoneyCounterManager>("MoneyCounterManager");
    registry.Register<game::windows::UpgradeFacilityPopupView>("UpgradeFacilityPopupView");
    registry.Register<game::windows::BusBuyPopupView>("BusBuyPopupView");
    registry.Register<game::windows::MoneyCounterUIView>("MoneyCounterUIView");
    // These three views are in the component registry already; here they enter the window registry
    // under the same strings. The registries are separate objects, so a renamed window has to be
    // changed in both places. The managers are entered as components only.
    windowClasses.Register<game::windows::UpgradeFacilityPopupView>("UpgradeFacilityPopupView");
    windowClasses.Register<game::windows::BusBuyPopupView>("BusBuyPopupView");
    windowClasses.Register<game::windows::MoneyCounterUIView>("MoneyCounterUIView");
    registry.Register<game::facilities::FacilityEnvSwitcherView>("FacilityEnvSwitcherView");
    registry.Register<game::facilities::FacilityEnvManagerView>("FacilityEnvManagerView");
    registry.Register<game::facilities::FacilityEnvMatControlView>("FacilityEnvMatControlView");
    registry.Register<game::facilities::FacilityEnvMatControlMark>("FacilityEnvMatControlMark");
    registry.Register<game::facilities::HideObjectView>("HideObjectView");
    registry.Register<engine::path::BezierCurve>("BezierCurve");
    registry.Register<game::depot::PathView>("PathView");
    registry.Register<game::depot::PathControllerView>("PathControllerView");
    registry.Register<game::depot::BusView>("BusView");
    registry.Register<game::depot::PassengerManagerView>("PassengerManagerView");
    registry.Register<game::depot::PassengerView>("PassengerView");
    registry.Register<game::depot::PassengerOutSpawnerView>("PassengerOutSpawnerView");
    registry.Register<game::depot::PassengerTriggerView>("PassengerTriggerView");
    registry.Register<framework::utilities::FrameRoutineRunner>("FrameRoutineRunner");
    registry.Register<framework::utilities::AppEventBehavior>("AppEventBehavior");
    registry.Register<engine::render::Camera>("Camera");
    registry.Register<engine::render::DirectionalLight>("DirectionalLight");
    // A row covers just the type in its brackets, so the mesh, skinned mesh and particle renderers
    // each have their own. The same goes for the colliders and layout groups further down.
    registry.Register<engine::render::MeshRenderer>("MeshRenderer");
    registry.Register<engine::render::SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Register<engine::render::ParticleRenderer>("ParticleRenderer");
    registry.Register<engine::render::RenderSettings>("RenderSettings");
    registry.Register<engine::anim::Animator>("Animator");
    // A particle effect's two types come from different engine parts, this one from engine::anim
    // and ParticleRenderer from engine::render, and each is entered by itself.
    registry.Register<engine::anim::ParticleSystem>("ParticleSystem");
    registry.Register<framework::camera::CameraManagerInstaller>("CameraManagerInstaller");
    registry.Register<framework::camera::CameraInput>("CameraInput");
    registry.Register<framework::camera::ClickSender>("ClickSender");
    registry.Register<framework::camera::CameraViewBounds>("CameraViewBounds");
    registry.Register<framework::camera::PositionCameraController>("PositionCameraController");
    registry.Register<framework::camera::ZoomCameraController>("ZoomCameraController");
    registry.Register<engine::physics::BoxCollider>("BoxCollider");
    registry.Register<engine::physics::SphereCollider>("SphereCollider");
    registry.Register<engine::physics::CapsuleCollider>("CapsuleCollider");
    registry.Register<engine::nav::NavMeshSurface>("NavMeshSurface");
    registry.Register<engine::nav::NavMeshObstacle>("NavMeshObstacle");
    registry.Register<engine::nav::NavMeshAgent>("NavMeshAgent");
    registry.Register<engine::nav::NavMeshSettings>("NavMeshSettings");
    // The demo types are registered unconditionally, next to the game's own, so their names are
    // taken in every run and a game class cannot reuse them.
    registry.Register<demo::DemoPatrol>("DemoPatrol");
    registry.Register<demo::DemoTriggerLight>("DemoTriggerLight");
    registry.Register<demo::DemoWindowBox>("DemoWindowBox");
    registry.Register<demo::DemoPopupManager>("DemoPopupManager");
    registry.Register<demo::DemoCounterManager>("DemoCounterManager");
    registry.Register<demo::DemoPopupWindow>("DemoPopupWindow");
    registry.Register<demo::DemoOtherPopupWindow>("DemoOtherPopupWindow");
    registry.Register<demo::DemoCounterWindow>("DemoCounterWindow");
    // The second entry for the three demo windows, as for the game's windows above. DemoWindowBox
    // and the two demo managers are left out because they are entered as components only.
    windowClasses.Register<demo::DemoPopupWindow>("DemoPopupWindow");
    windowClasses.Register<demo::DemoOtherPopupWindow>("DemoOtherPopupWindow");
    windowClasses.Register<demo::DemoCounterWindow>("DemoCounterWindow");

    namespace ui = engine::ui;
    // The alias declared just above is local to this function and covers engine::ui alone.
    registry.Register<ui::RectTransform>("RectTransform");
    registry.Register<ui::Canvas>("Canvas");
    registry.Register<ui::CanvasScaler>("CanvasScaler");
    registry.Register<ui::CanvasGroup>("CanvasGroup");
    registry.Register<ui::Image>("Image");
    registry.Register<ui::Text>("Text");
    registry.Register<ui::Button>("Button");
    registry.Register<ui::Slider>("Slider");
    registry.Register<ui::VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<ui::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<ui::GridLayoutGroup>("GridLayoutGroup");
    // Spelled out in full because ui:: means engine::ui here; the shorter form would look for
    // ShadingUI in the engine's namespace.
    registry.Register<framework::ui::ShadingUI>("ShadingUI");
    registry.Register<framework::ui::SafeArea>("SafeArea");
    registry.Register<framework::ui::SafeAreaSimulator>("SafeAreaSimulator");
    registry.Register<framework::ui::ProjectVersionView>("ProjectVersionView");
    // No prefix is needed for these two, since the lookup of their names starts in depot, the
    // namespace of this function.
    registry.Register<UiDemo>("UiDemo");
    registry.Register<UiEventSystemAdapter>("UiEventSystemAdapter");
}

// A later registration of a type replaces an earlier one. The framework and window layers go
// first, so a row below wins if they have named the same type, and calling this twice ends with
// the same names.
void RegisterTypeNames() {
    // The qualification matters: a plain RegisterTypeNames() would call this very function again
    // and never return.
    framework::api::RegisterTypeNames();
    framework::windows::RegisterTypeNames();
    game::windows::GameWindowLayers::RegisterNames();
    // Without this row TypeName would fall back to "app.AppRoot"; with it, log lines print
    // "Core.App.AppRoot". ShortTypeName gives "AppRoot" either way.
    ioc::RegisterTypeName<app::AppRoot>("Core.App.AppRoot");
    ioc::RegisterTypeName<app::LoadNextSceneCommand>("Core.App.LoadNextSceneCommand");
    // This command and the next live in namespace app beside LoadNextSceneCommand, yet their names
    // say Core.Installers where that one says Core.App. The middle part cannot be worked out from
    // the namespace, so it is given by hand.
    ioc::RegisterTypeName<app::LogBootSequenceCommand>("Core.Installers.LogBootSequenceCommand");
    ioc::RegisterTypeName<app::ForceGCCollectCommand>("Core.Installers.ForceGCCollectCommand");
    // The Installer segment has no counterpart in the C++ namespace, framework::save; the camera
    // and utilities installers below follow the same pattern.
    ioc::RegisterTypeName<framework::save::SavePackageInstaller>(
        "Core.Save.Installer.SavePackageInstaller");
    // Each instantiation of a template is a type of its own, so this names InjectCommand for
    // ICameraManager alone; one for another interface needs its own row or prints its dotted C++
    // name. The argument inside the brackets is part of the literal and is not looked up from the
    // name registered for ICameraManager.
    ioc::RegisterTypeName<ioc::InjectCommand<framework::api::camera::ICameraManager>>(
        "Core.Installers.InjectCommand<Core.Camera.ICameraManager>");
    ioc::RegisterTypeName<framework::camera::CameraManagerInstaller>(
        "Core.Camera.Installer.CameraManagerInstaller");
    ioc::RegisterTypeName<framework::utilities::UtilitiesPackageInstaller>(
        "Core.Utilities.Installer.UtilitiesPackageInstaller");
    // Differs from the fallback, "game.context.WindowsInstaller", only in its capitals.
    ioc::RegisterTypeName<game::context::WindowsInstaller>("Game.Context.WindowsInstaller");
    ioc::RegisterTypeName<game::context::MyInstaller>("Game.Context.MyInstaller");
    // Named for the log although RegisterComponents has no row for it: the two lists serve
    // different purposes and need not match.
    ioc::RegisterTypeName<game::context::InitializeWindowCommand>(
        "Game.Context.InitializeWindowCommand");
}

}  // namespace depot
