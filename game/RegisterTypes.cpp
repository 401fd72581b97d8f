
/*
 * Registers the game's own types with the engine and the framework in one pass, after the app
 * layer has added its types. Components and assets go into the component registry, window classes
 * into a registry of their own, and a few context classes also get a dotted type name. The pass
 * ends with the cheats and the state report's sections. Nothing is created from these classes
 * here; the code only makes them known, so it belongs before anything that looks them up by name.
 */
#include "app/RegisterTypes.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateReport.h"
#include "engine/serial/ComponentRegistry.h"
#include "framework/cheats/CheatRegistry.h"
#include "framework/windows/WindowClassRegistry.h"
#include "game/RegisterTypes.h"
#include "game/agents/AgentDoJump.h"
#include "game/agents/AgentDragAndDrop.h"
#include "game/agents/AgentEmojiView.h"
#include "game/agents/AgentItemView.h"
#include "game/agents/AgentPlayAnimation.h"
#include "game/agents/AgentSkin.h"
#include "game/agents/AgentTask.h"
#include "game/agents/AgentTaskList.h"
#include "game/agents/AgentTaskPosition.h"
#include "game/agents/AgentView.h"
#include "game/agents/AgentsStateReport.h"
#include "game/agents/AnimTriggerHelper.h"
#include "game/agents/AnimatorFixerView.h"
#include "game/agents/CameraFacing_text.h"
#include "game/agents/DNDPlaneView.h"
#include "game/agents/ItemViewVariety.h"
#include "game/agents/ViewVariety.h"
#include "game/context/CoreRoot.h"
#include "game/context/GameCheatsService.h"
#include "game/context/GameRoot.h"
#include "game/context/InitializeGameCheatsCommand.h"
#include "game/context/InitializeWindowCommand.h"
#include "game/context/MyInstaller.h"
#include "game/context/WindowsInstaller.h"
#include "game/depot/BusView.h"
#include "game/depot/DepotStateReport.h"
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
#include "game/facilities/FacilityEffectsView.h"
#include "game/facilities/FacilityView.h"
#include "game/facilities/HideObjectView.h"
#include "game/windows/BusBuyPopupView.h"
#include "game/windows/BuyBusPopupManager.h"
#include "game/windows/FacilityUIItemView.h"
#include "game/windows/FirstPurchaseHintView.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/MoneyCounterManager.h"
#include "game/windows/MoneyCounterUIView.h"
#include "game/windows/SettingsPopupManager.h"
#include "game/windows/SettingsPopupView.h"
#include "game/windows/SomeView.h"
#include "game/windows/UpgradeFacilitiesPopupManager.h"
#include "game/windows/UpgradeFacilityPopupView.h"
#include "game/windows/WelcomeBackPopupManager.h"
#include "game/windows/WelcomeBackPopupView.h"
#include "ioc/TypeName.h"

namespace game {

void RegisterTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry) {
    // The app layer's types go into the same registry, ahead of the game's.
    app::RegisterTypes(runtime, registry);

    // The string is the key for lookups by name, as in WindowTargetResolver::FindComponent, while
    // the template argument ties it to the C++ class. Renaming a class in C++ leaves the key as it
    // is; changing the key breaks whatever still uses the old one.
    registry.Register<context::GameRoot>("GameRoot");
    registry.Register<context::CoreRoot>("CoreRoot");
    registry.Register<context::MyInstaller>("MyInstaller");
    registry.Register<context::WindowsInstaller>("WindowsInstaller");
    // Registered as an asset type, not as a component; ViewVariety and ItemViewVariety below go
    // the same way.
    registry.RegisterAsset<facilities::FacilityScriptable>("FacilityScriptable");
    registry.Register<facilities::FacilityView>("FacilityView");
    registry.Register<facilities::FacilityEffectsView>("FacilityEffectsView");
    registry.Register<windows::SomeView>("SomeView");
    registry.Register<windows::FirstPurchaseHintView>("FirstPurchaseHintView");
    registry.Register<windows::FacilityUIItemView>("FacilityUIItemView");
    // The popup managers are registered as components too, separately from the popup views they
    // have beside them in this list.
    registry.Register<windows::UpgradeFacilitiesPopupManager>("UpgradeFacilitiesPopupManager");
    registry.Register<windows::BuyBusPopupManager>("BuyBusPopupManager");
    registry.Register<windows::MoneyCounterManager>("MoneyCounterManager");
    registry.Register<windows::WelcomeBackPopupManager>("WelcomeBackPopupManager");
    registry.Register<windows::SettingsPopupManager>("SettingsPopupManager");
    // This and the next four views are registered a second time below, as window classes. A new
    // window class follows the same pattern and needs a line in both places.
    registry.Register<windows::SettingsPopupView>("SettingsPopupView");
    registry.Register<windows::UpgradeFacilityPopupView>("UpgradeFacilityPopupView");
    registry.Register<windows::BusBuyPopupView>("BusBuyPopupView");
    registry.Register<windows::MoneyCounterUIView>("MoneyCounterUIView");
    registry.Register<windows::WelcomeBackPopupView>("WelcomeBackPopupView");
    registry.Register<facilities::FacilityEnvSwitcherView>("FacilityEnvSwitcherView");
    registry.Register<facilities::FacilityEnvManagerView>("FacilityEnvManagerView");
    registry.Register<facilities::FacilityEnvMatControlView>("FacilityEnvMatControlView");
    registry.Register<facilities::FacilityEnvMatControlMark>("FacilityEnvMatControlMark");
    registry.Register<facilities::HideObjectView>("HideObjectView");
    // From here on come the depot's components, then those of the agents. Scripted taps can name
    // any of these registered components as the owner of a field, provided one is present in a
    // searched scene.
    registry.Register<depot::PathView>("PathView");
    registry.Register<depot::PathControllerView>("PathControllerView");
    registry.Register<depot::BusView>("BusView");
    registry.Register<depot::PassengerManagerView>("PassengerManagerView");
    registry.Register<depot::PassengerView>("PassengerView");
    registry.Register<depot::PassengerOutSpawnerView>("PassengerOutSpawnerView");
    registry.Register<depot::PassengerTriggerView>("PassengerTriggerView");
    registry.RegisterAsset<agents::ViewVariety>("ViewVariety");
    registry.RegisterAsset<agents::ItemViewVariety>("ItemViewVariety");
    registry.Register<agents::AgentView>("AgentView");
    registry.Register<agents::AgentTaskList>("AgentTaskList");
    registry.Register<agents::AgentTask>("AgentTask");
    registry.Register<agents::AgentTaskPosition>("AgentTaskPosition");
    registry.Register<agents::AgentSkin>("AgentSkin");
    registry.Register<agents::AgentItemView>("AgentItemView");
    registry.Register<agents::AgentEmojiView>("AgentEmojiView");
    registry.Register<agents::AgentDoJump>("AgentDoJump");
    registry.Register<agents::AgentPlayAnimation>("AgentPlayAnimation");
    registry.Register<agents::AnimatorFixerView>("AnimatorFixerView");
    registry.Register<agents::AnimTriggerHelper>("AnimTriggerHelper");
    // The key repeats the class name exactly, underscore and lower-case ending included.
    registry.Register<agents::CameraFacing_text>("CameraFacing_text");
    registry.Register<agents::AgentDragAndDrop>("AgentDragAndDrop");
    registry.Register<agents::DNDPlaneView>("DNDPlaneView");

    // Layers are reported by name, for example in WindowsModel's log lines and as the keys of the
    // "windows" state section.
    windows::GameWindowLayers::RegisterNames();
    // Bound by reference so that the entries land in this runtime's registry and not in a copy.
    auto& windowClasses = framework::windows::WindowClassRegistry::Of(runtime);
    // Each window class uses the same string here as in the component registry, so one name serves
    // for both. Keep the two in step when renaming.
    windowClasses.Register<windows::UpgradeFacilityPopupView>("UpgradeFacilityPopupView");
    windowClasses.Register<windows::BusBuyPopupView>("BusBuyPopupView");
    windowClasses.Register<windows::MoneyCounterUIView>("MoneyCounterUIView");
    windowClasses.Register<windows::WelcomeBackPopupView>("WelcomeBackPopupView");
    windowClasses.Register<windows::SettingsPopupView>("SettingsPopupView");

    // These names are separate from the component keys: MyInstaller is "MyInstaller" in the
    // component registry and "Game.Context.MyInstaller" here. The two commands are named here
    // only, as they are not registered as components.
    ioc::RegisterTypeName<context::WindowsInstaller>("Game.Context.WindowsInstaller");
    ioc::RegisterTypeName<context::MyInstaller>("Game.Context.MyInstaller");
    ioc::RegisterTypeName<context::InitializeWindowCommand>("Game.Context.InitializeWindowCommand");
    ioc::RegisterTypeName<context::InitializeGameCheatsCommand>(
        "Game.Context.InitializeGameCheatsCommand");

    // DeclareCheats is called on the class itself, so the cheats are known without a
    // GameCheatsService instance.
    framework::cheats::CheatRegistry::Of(runtime).Add(context::GameCheatsService::DeclareCheats());

    // The report is optional; a runtime without one skips all four sections.
    if (auto* report = runtime.GetSystem<engine::core::StateReport>()) {
        // The callback asks for the active scene each time it runs, not once at registration, so
        // after a scene change it describes the new scene. It captures the runtime by reference,
        // which means the runtime must outlive the report's use of it. The next two sections work
        // alike.
        report->AddSection("buses", [&runtime] {
            return depot::DepotStateReport::Buses(runtime.GetActiveScene());
        });
        report->AddSection("queues", [&runtime] {
            return depot::DepotStateReport::Queues(runtime.GetActiveScene());
        });
        report->AddSection("locks", [&runtime] {
            return depot::DepotStateReport::Locks(runtime.GetActiveScene());
        });
        // Unlike the depot sections, this one passes the whole runtime, leaving the choice of
        // scene to AgentsStateReport.
        report->AddSection("agents",
                           [&runtime] { return agents::AgentsStateReport::Agents(runtime); });
    }
}

}  // namespace game
