/*
 * Wires up the game scene while its context is being constructed. mapBindings makes the bindings
 * for models, signals, commands and mediators, then dispatches the start signal, whose commands
 * load the saved game and build on it. Launch comes later, from GameRoot, and Release hands back
 * the cheats when the root is destroyed. Both mapBindings and Launch first ask AppSceneGuard and
 * stop if it switches scenes, so a context opened on its own stays without the game's bindings.
 */
#include "game/context/GameContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StateReport.h"
#include "framework/cheats/binding/CheatConfiguration.h"
#include "framework/cheats/binding/ReleaseContextCheatsCommand.h"
#include "framework/cheats/binding/ReleaseContextCheatsSignal.h"
#include "game/context/AppSceneGuard.h"
#include "game/context/EconomyStateReport.h"
#include "game/context/GameCheatsService.h"
#include "game/context/GameContextStartSignal.h"
#include "game/context/InitializeBalanceCommand.h"
#include "game/context/InitializeGameCheatsCommand.h"
#include "game/context/InitializeGameDataCommand.h"
#include "game/context/OpenSettingsCommand.h"
#include "game/context/ResetProgressCommand.h"
#include "game/depot/AddPassengerToBusSignal.h"
#include "game/depot/BusMediator.h"
#include "game/depot/BusOnStopClosedSignal.h"
#include "game/depot/BusOnStopInSignal.h"
#include "game/depot/BusView.h"
#include "game/depot/OutPassengersSignal.h"
#include "game/depot/PassengerManagerMediator.h"
#include "game/depot/PassengerManagerView.h"
#include "game/depot/PassengerMediator.h"
#include "game/depot/PassengerOutSpawnerMediator.h"
#include "game/depot/PassengerOutSpawnerView.h"
#include "game/depot/PassengerView.h"
#include "game/depot/RemoveFromQueueSignal.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/FacilityBuildAnimationSignal.h"
#include "game/facilities/FacilityEffectsMediator.h"
#include "game/facilities/FacilityEffectsView.h"
#include "game/facilities/IncomeTickSignal.h"
#include "game/facilities/FacilityEnvManagerMediator.h"
#include "game/facilities/FacilityEnvManagerView.h"
#include "game/facilities/FacilityEnvMatControlMediator.h"
#include "game/facilities/FacilityEnvMatControlView.h"
#include "game/facilities/FacilityEnvModel.h"
#include "game/facilities/FacilityEnvRegistrationSignal.h"
#include "game/facilities/FacilityEnvService.h"
#include "game/facilities/FacilityEnvSwitcherMediator.h"
#include "game/facilities/FacilityEnvSwitcherView.h"
#include "game/facilities/FacilityMediator.h"
#include "game/facilities/FocusAtFacilitySignal.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/HideObjectMediator.h"
#include "game/facilities/HideObjectView.h"
#include "game/facilities/OnCloseFacilityUpgradePopupSignal.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "game/facilities/ResetProgressSignal.h"
#include "game/facilities/SetStatusUnboughtFacilitySignal.h"
#include "game/facilities/UpdateFacilityUpgradePopupSignal.h"
#include "game/sound/SettingsModel.h"
#include "game/windows/FirstPurchaseHintMediator.h"
#include "game/windows/SomeMediator.h"
#include "game/windows/UpgradePopupRequestFactory.h"

namespace game::context {

void GameContext::mapBindings() {
    InstallerContext::mapBindings();
    // Returning here skips the start signal too, so no saved game is loaded in a scene that is
    // about to be replaced.
    if (AppSceneGuard::SwitchIfFirst(*this)) {
        return;
    }
    // These three calls must come before the start signal is dispatched: its commands are bound in
    // BindCommands and take their models from BindInjections.
    BindInjections();
    BindCommands();
    BindMediators();
    // The player's sound settings apply before the scene's music starts.
    GetInjectionBinder().GetInstance<sound::SettingsModel>();
    // Dispatching runs the start commands, so a command or model bound after this line would miss
    // the start.
    GetInjectionBinder().GetInstance<GameContextStartSignal>()->Dispatch();
    // Comes last so that the report is given the models the start sequence has worked on.
    AddStateReport();
}

void GameContext::Launch() {
    // GameRoot::Start calls Launch even after mapBindings gave up, so the guard is asked again to
    // keep a context without its bindings from launching.
    if (AppSceneGuard::SwitchIfFirst(*this)) {
        return;
    }
    InstallerContext::Launch();
}

void GameContext::BindInjections() {
    ioc::InjectionBinder& binder = GetInjectionBinder();
    // A reload of the game scene must get fresh models, not those of the scene before.
    binder.Rebind<facilities::GameDataModel>().ToSingleton().CrossContext();
    binder.Rebind<facilities::BalanceModel>().ToSingleton().CrossContext();
    // From here on the bindings lack CrossContext and belong to this context alone, so the context
    // of a reloaded scene makes its own instances and plain Bind is enough.
    binder.Bind<facilities::FacilityEnvModel>().ToSingleton();
    binder.Bind<facilities::FacilityEnvService>().ToSingleton();
    // Whoever asks for the interface gets the windows implementation, so the facilities code needs
    // to know only the interface.
    binder.Bind<facilities::IUpgradePopupRequestFactory>()
        .To<windows::UpgradePopupRequestFactory>()
        .ToSingleton();
    binder.Bind<facilities::FocusAtFacilitySignal>().ToSingleton();
    binder.Bind<facilities::UpdateFacilityUpgradePopupSignal>().ToSingleton();
    binder.Bind<facilities::OnUpgradeFacilitySignal>().ToSingleton();
    binder.Bind<facilities::FacilityEnvRegistrationSignal>().ToSingleton();
    binder.Bind<facilities::OnCloseFacilityUpgradePopupSignal>().ToSingleton();
    binder.Bind<facilities::SetStatusUnboughtFacilitySignal>().ToSingleton();
    binder.Bind<facilities::FacilityBuildAnimationSignal>().ToSingleton();
    binder.Bind<facilities::IncomeTickSignal>().ToSingleton();
    binder.Bind<depot::AddPassengerToBusSignal>().ToSingleton();
    binder.Bind<depot::BusOnStopInSignal>().ToSingleton();
    binder.Bind<depot::BusOnStopClosedSignal>().ToSingleton();
    binder.Bind<depot::RemoveFromQueueSignal>().ToSingleton();
    binder.Bind<depot::OutPassengersSignal>().ToSingleton();
    // Must be a singleton: mapBindings creates it early to apply the sound settings, and
    // AddStateReport later reports on that same instance.
    binder.Bind<sound::SettingsModel>().ToSingleton();
}

bool GameContext::HasCheatMenu() {
    auto configuration =
        GetInjectionBinder().GetInstance<framework::cheats::binding::CheatConfiguration>();
    // A run with no cheat configuration counts as one without the menu.
    return configuration != nullptr && configuration->MenuEnabled();
}

void GameContext::BindCommands() {
    ioc::CommandBinder& commands = GetCommandBinder();
    // The binding is kept in a variable because its steps are added in stages: two in every run,
    // and a third when the cheat menu is on.
    auto start = commands.Bind<GameContextStartSignal>();
    start.To<InitializeGameDataCommand>().To<InitializeBalanceCommand>();
    // With the cheat menu the game's cheats join it once the models are loaded, and leave it
    // with the context.
    if (HasCheatMenu()) {
        start.To<InitializeGameCheatsCommand>();
        commands.Bind<framework::cheats::binding::ReleaseContextCheatsSignal>()
            .To<framework::cheats::binding::ReleaseContextCheatsCommand>();
    }
    // Makes the commands run one after another in the order they were added. With the menu that is
    // game data, balance, cheats; the balance model reads what the first step loaded, so the order
    // of the To calls matters.
    start.InSequence();
    commands.Bind<framework::windows::BackPressedSignal>().To<OpenSettingsCommand>();
    // MyInstaller binds the signal itself across contexts, so a dispatch from a cheat or from
    // another context reaches this command.
    commands.Bind<facilities::ResetProgressSignal>().To<ResetProgressCommand>();
}

void GameContext::Release() {
    // HasCheatMenu is not asked here: without the menu BindCommands ties no command to this
    // signal, so the dispatch starts nothing in this context. A null instance is skipped.
    if (auto release = GetInjectionBinder()
                           .GetInstance<framework::cheats::binding::ReleaseContextCheatsSignal>()) {
        // The key tells the release command whose cheats to remove; it is the one
        // InitializeGameCheatsCommand registered them under.
        release->Dispatch(std::string(GameCheatsService::ContextKey));
    }
}

void GameContext::AddStateReport() {
    engine::core::GameObject* root = RootObject();
    // Without a root object there is no way to the runtime, so the context goes on without report
    // sections.
    if (root == nullptr) {
        return;
    }
    engine::core::Runtime& runtime = root->GetRuntime();
    // The pointer is null when the runtime has no StateReport system, and then nothing is added.
    if (auto* report = runtime.GetSystem<engine::core::StateReport>()) {
        ioc::InjectionBinder& binder = GetInjectionBinder();
        EconomyStateReport::AddSections(*report, runtime,
                                        binder.GetInstance<facilities::GameDataModel>(),
                                        binder.GetInstance<facilities::BalanceModel>());
        // The report belongs to the runtime and can outlive this scene. A weak pointer in the
        // callback keeps it from holding the settings model of a scene that is gone.
        std::weak_ptr<sound::SettingsModel> settings = binder.GetInstance<sound::SettingsModel>();
        // The model is read whenever the callback runs, so the section shows the values of that
        // moment and not those at the start of the scene.
        report->AddSection("settings", [settings] {
            nlohmann::ordered_json section = nlohmann::ordered_json::object();
            // Once the model is gone the lock fails and the section is an empty object, without
            // the three settings.
            if (auto model = settings.lock()) {
                section["musicVolume"] = model->MusicVolume();
                section["soundVolume"] = model->SoundVolume();
                section["mute"] = model->Mute();
            }
            return section;
        });
    }
}

// Pairs the views that live in the scene with their mediators. The popups and the money counter
// get theirs in WindowsInstaller, so a new window's pair belongs there.
void GameContext::BindMediators() {
    ioc::MediationBinder& mediation = GetMediationBinder();
    mediation.Bind<facilities::FacilityView>().To<facilities::FacilityMediator>();
    mediation.Bind<facilities::FacilityEnvSwitcherView>()
        .To<facilities::FacilityEnvSwitcherMediator>();
    mediation.Bind<facilities::FacilityEnvManagerView>()
        .To<facilities::FacilityEnvManagerMediator>();
    mediation.Bind<facilities::FacilityEnvMatControlView>()
        .To<facilities::FacilityEnvMatControlMediator>();
    mediation.Bind<depot::PassengerManagerView>().To<depot::PassengerManagerMediator>();
    mediation.Bind<depot::BusView>().To<depot::BusMediator>();
    mediation.Bind<depot::PassengerView>().To<depot::PassengerMediator>();
    mediation.Bind<depot::PassengerOutSpawnerView>().To<depot::PassengerOutSpawnerMediator>();
    mediation.Bind<facilities::HideObjectView>().To<facilities::HideObjectMediator>();
    mediation.Bind<facilities::FacilityEffectsView>().To<facilities::FacilityEffectsMediator>();
    mediation.Bind<windows::SomeView>().To<windows::SomeMediator>();
    mediation.Bind<windows::FirstPurchaseHintView>().To<windows::FirstPurchaseHintMediator>();
}

}  // namespace game::context
