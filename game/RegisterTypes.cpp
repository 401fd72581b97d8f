#include "game/RegisterTypes.h"

#include "app/RegisterTypes.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateReport.h"
#include "engine/serial/ComponentRegistry.h"
#include "framework/windows/WindowClassRegistry.h"
#include "game/depot/BusView.h"
#include "game/depot/DepotStateReport.h"
#include "game/depot/PassengerManagerView.h"
#include "game/depot/PassengerOutSpawnerView.h"
#include "game/depot/PassengerTriggerView.h"
#include "game/depot/PassengerView.h"
#include "game/depot/PathControllerView.h"
#include "game/depot/PathView.h"
#include "game/economy/BusBuyPopupView.h"
#include "game/economy/BuyBusPopupManager.h"
#include "game/economy/CoreRoot.h"
#include "game/economy/FacilityEnvManagerView.h"
#include "game/economy/FacilityEnvMatControlMark.h"
#include "game/economy/FacilityEnvMatControlView.h"
#include "game/economy/FacilityEnvSwitcherView.h"
#include "game/economy/FacilityScriptable.h"
#include "game/economy/FacilityUIItemView.h"
#include "game/economy/FacilityView.h"
#include "game/economy/GameRoot.h"
#include "game/economy/HideObjectView.h"
#include "game/economy/InitializeWindowCommand.h"
#include "game/economy/MoneyCounterManager.h"
#include "game/economy/MoneyCounterUIView.h"
#include "game/economy/MyInstaller.h"
#include "game/economy/SomeView.h"
#include "game/economy/UpgradeFacilitiesPopupManager.h"
#include "game/economy/UpgradeFacilityPopupView.h"
#include "game/economy/WindowsInstaller.h"
#include "ioc/TypeName.h"

namespace game {

void RegisterTypes(engine::core::Runtime& runtime, engine::serial::ComponentRegistry& registry) {
    app::RegisterTypes(runtime, registry);

    registry.Register<economy::GameRoot>("GameRoot");
    registry.Register<economy::CoreRoot>("CoreRoot");
    registry.Register<economy::MyInstaller>("MyInstaller");
    registry.Register<economy::WindowsInstaller>("WindowsInstaller");
    registry.RegisterAsset<economy::FacilityScriptable>("FacilityScriptable");
    registry.Register<economy::FacilityView>("FacilityView");
    registry.Register<economy::SomeView>("SomeView");
    registry.Register<economy::FacilityUIItemView>("FacilityUIItemView");
    registry.Register<economy::UpgradeFacilitiesPopupManager>("UpgradeFacilitiesPopupManager");
    registry.Register<economy::BuyBusPopupManager>("BuyBusPopupManager");
    registry.Register<economy::MoneyCounterManager>("MoneyCounterManager");
    registry.Register<economy::UpgradeFacilityPopupView>("UpgradeFacilityPopupView");
    registry.Register<economy::BusBuyPopupView>("BusBuyPopupView");
    registry.Register<economy::MoneyCounterUIView>("MoneyCounterUIView");
    registry.Register<economy::FacilityEnvSwitcherView>("FacilityEnvSwitcherView");
    registry.Register<economy::FacilityEnvManagerView>("FacilityEnvManagerView");
    registry.Register<economy::FacilityEnvMatControlView>("FacilityEnvMatControlView");
    registry.Register<economy::FacilityEnvMatControlMark>("FacilityEnvMatControlMark");
    registry.Register<economy::HideObjectView>("HideObjectView");
    registry.Register<depot::PathView>("PathView");
    registry.Register<depot::PathControllerView>("PathControllerView");
    registry.Register<depot::BusView>("BusView");
    registry.Register<depot::PassengerManagerView>("PassengerManagerView");
    registry.Register<depot::PassengerView>("PassengerView");
    registry.Register<depot::PassengerOutSpawnerView>("PassengerOutSpawnerView");
    registry.Register<depot::PassengerTriggerView>("PassengerTriggerView");

    auto& windowClasses = framework::windows::WindowClassRegistry::Of(runtime);
    windowClasses.Register<economy::UpgradeFacilityPopupView>("UpgradeFacilityPopupView");
    windowClasses.Register<economy::BusBuyPopupView>("BusBuyPopupView");
    windowClasses.Register<economy::MoneyCounterUIView>("MoneyCounterUIView");

    ioc::RegisterTypeName<economy::WindowsInstaller>("Game.Economy.WindowsInstaller");
    ioc::RegisterTypeName<economy::MyInstaller>("Game.Economy.MyInstaller");
    ioc::RegisterTypeName<economy::InitializeWindowCommand>("Game.Economy.InitializeWindowCommand");

    if (auto* report = runtime.GetSystem<engine::core::StateReport>()) {
        report->AddSection("buses", [&runtime] {
            return depot::DepotStateReport::Buses(runtime.GetActiveScene());
        });
        report->AddSection("queues", [&runtime] {
            return depot::DepotStateReport::Queues(runtime.GetActiveScene());
        });
        report->AddSection("locks", [&runtime] {
            return depot::DepotStateReport::Locks(runtime.GetActiveScene());
        });
    }
}

}  // namespace game
