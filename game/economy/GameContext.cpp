/*
 * Wires the game scene's context: models, a service and signals go into the injection binder, the
 * start commands into the command binder, and view types are paired with their mediators. Mapping
 * does this in a fixed order, then dispatches the start signal that sets off the commands, and
 * last adds the economy's sections to the state report from the same model instances. Mapping and
 * launching both ask the scene guard first and stop when it reports a switch.
 */
#include "game/economy/GameContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateReport.h"
#include "game/depot/BusMediator.h"
#include "game/depot/BusOnStopClosedSignal.h"
#include "game/depot/BusView.h"
#include "game/depot/OutPassengersSignal.h"
#include "game/depot/PassengerManagerMediator.h"
#include "game/depot/PassengerManagerView.h"
#include "game/depot/PassengerMediator.h"
#include "game/depot/PassengerOutSpawnerMediator.h"
#include "game/depot/PassengerOutSpawnerView.h"
#include "game/depot/PassengerView.h"
#include "game/depot/RemoveFromQueueSignal.h"
#include "game/economy/AddPassengerToBusSignal.h"
#include "game/economy/AppSceneGuard.h"
#include "game/economy/BalanceModel.h"
#include "game/economy/BusOnStopInSignal.h"
#include "game/economy/EconomyStateReport.h"
#include "game/economy/FacilityBuildAnimationSignal.h"
#include "game/economy/FacilityEnvManagerMediator.h"
#include "game/economy/FacilityEnvManagerView.h"
#include "game/economy/FacilityEnvMatControlMediator.h"
#include "game/economy/FacilityEnvMatControlView.h"
#include "game/economy/FacilityEnvModel.h"
#include "game/economy/FacilityEnvRegistrationSignal.h"
#include "game/economy/FacilityEnvService.h"
#include "game/economy/FacilityEnvSwitcherMediator.h"
#include "game/economy/FacilityEnvSwitcherView.h"
#include "game/economy/FacilityMediator.h"
#include "game/economy/FocusAtFacilitySignal.h"
#include "game/economy/GameContextStartSignal.h"
#include "game/economy/GameDataModel.h"
#include "game/economy/HideObjectMediator.h"
#include "game/economy/HideObjectView.h"
#include "game/economy/InitializeBalanceCommand.h"
#include "game/economy/InitializeGameDataCommand.h"
#include "game/economy/OnCloseFacilityUpgradePopupSignal.h"
#include "game/economy/OnUpgradeFacilitySignal.h"
#include "game/economy/SetStatusUnboughtFacilitySignal.h"
#include "game/economy/SomeMediator.h"
#include "game/economy/UpdateFacilityUpgradePopupSignal.h"

namespace game::economy {

void GameContext::mapBindings() {
    InstallerContext::mapBindings();
    // The base bindings are already made at this point. On a switch none of the game's own are
    // added and the start signal is not dispatched, so nothing may count on the game's models in
    // this context afterwards.
    if (AppSceneGuard::SwitchIfFirst(*this)) {
        return;
    }
    BindInjections();
    BindCommands();
    BindMediators();
    // Must follow the three bind steps: a command has to be bound to the signal before the
    // dispatch to be run by it, and the bindings above have to exist for whatever the commands are
    // injected with.
    GetInjectionBinder().GetInstance<GameContextStartSignal>()->Dispatch();
    AddStateReport();
}

void GameContext::Launch() {
    // Asked again because launching is a separate entry point; otherwise a context whose mapping
    // stopped early would go on to launch without the game's bindings.
    if (AppSceneGuard::SwitchIfFirst(*this)) {
        return;
    }
    InstallerContext::Launch();
}

void GameContext::BindInjections() {
    ioc::InjectionBinder& binder = GetInjectionBinder();
    // A reload of the game scene must get fresh models, not those of the scene before.
    binder.Rebind<GameDataModel>().ToSingleton().CrossContext();
    // Replaced together with the game data model, so that the pair comes from one scene. Both are
    // shared across contexts, so their bindings can outlast this one; the bindings below are not
    // shared and take a plain Bind.
    binder.Rebind<BalanceModel>().ToSingleton().CrossContext();
    binder.Bind<FacilityEnvModel>().ToSingleton();
    binder.Bind<FacilityEnvService>().ToSingleton();
    // Signals are singletons because a sender reaches a listener only when both are injected with
    // the same object.
    binder.Bind<FocusAtFacilitySignal>().ToSingleton();
    binder.Bind<UpdateFacilityUpgradePopupSignal>().ToSingleton();
    binder.Bind<OnUpgradeFacilitySignal>().ToSingleton();
    binder.Bind<FacilityEnvRegistrationSignal>().ToSingleton();
    binder.Bind<OnCloseFacilityUpgradePopupSignal>().ToSingleton();
    binder.Bind<SetStatusUnboughtFacilitySignal>().ToSingleton();
    binder.Bind<FacilityBuildAnimationSignal>().ToSingleton();
    binder.Bind<AddPassengerToBusSignal>().ToSingleton();
    binder.Bind<BusOnStopInSignal>().ToSingleton();
    binder.Bind<depot::BusOnStopClosedSignal>().ToSingleton();
    binder.Bind<depot::RemoveFromQueueSignal>().ToSingleton();
    binder.Bind<depot::OutPassengersSignal>().ToSingleton();
}

void GameContext::BindCommands() {
    // InSequence keeps the order of the To lines: the game data command comes first, the balance
    // command second.
    GetCommandBinder()
        .Bind<GameContextStartSignal>()
        .To<InitializeGameDataCommand>()
        .To<InitializeBalanceCommand>()
        .InSequence();
}

void GameContext::AddStateReport() {
    engine::core::GameObject* root = RootObject();
    // Without a root object there is no runtime to ask, so the report is left out and the context
    // carries on.
    if (root == nullptr) {
        return;
    }
    engine::core::Runtime& runtime = root->GetRuntime();
    // The report system is optional; a runtime without it gets no sections.
    if (auto* report = runtime.GetSystem<engine::core::StateReport>()) {
        ioc::InjectionBinder& binder = GetInjectionBinder();
        EconomyStateReport::AddSections(*report, runtime, binder.GetInstance<GameDataModel>(),
                                        binder.GetInstance<BalanceModel>());
    }
}

// A view type that is to have a mediator in this context needs its pair here.
void GameContext::BindMediators() {
    ioc::MediationBinder& mediation = GetMediationBinder();
    mediation.Bind<FacilityView>().To<FacilityMediator>();
    mediation.Bind<FacilityEnvSwitcherView>().To<FacilityEnvSwitcherMediator>();
    mediation.Bind<FacilityEnvManagerView>().To<FacilityEnvManagerMediator>();
    mediation.Bind<FacilityEnvMatControlView>().To<FacilityEnvMatControlMediator>();
    mediation.Bind<depot::PassengerManagerView>().To<depot::PassengerManagerMediator>();
    mediation.Bind<depot::BusView>().To<depot::BusMediator>();
    mediation.Bind<depot::PassengerView>().To<depot::PassengerMediator>();
    mediation.Bind<depot::PassengerOutSpawnerView>().To<depot::PassengerOutSpawnerMediator>();
    mediation.Bind<HideObjectView>().To<HideObjectMediator>();
    mediation.Bind<SomeView>().To<SomeMediator>();
}

}  // namespace game::economy
