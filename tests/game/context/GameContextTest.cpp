/*
 * Checks how the application, game and core contexts come up, share bindings and hand over to one
 * another, on a small asset tree written to a temporary folder before each test. Start builds a
 * runtime on that tree and loads one scene by build index; RunToGameScene then steps frames until
 * the application scene has given way to the game scene. The game context is looked up in the
 * active scene, the application and core contexts in the persistent one, so a null from these
 * lookups also tells where a root lives. The tests compare what the contexts' binders resolve,
 * before and after scene changes, and count the warnings given when a scene is opened out of
 * order.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AppContext.h"
#include "app/AppRoot.h"
#include "engine/core/Application.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"
#include "framework/save/SavePackageInstaller.h"
#include "game/RegisterTypes.h"
#include "game/context/AppSceneGuard.h"
#include "game/context/CoreContext.h"
#include "game/context/CoreRoot.h"
#include "game/context/GameContext.h"
#include "game/context/GameContextStartSignal.h"
#include "game/context/GameRoot.h"
#include "game/context/MyInstaller.h"
#include "game/depot/AddPassengerToBusSignal.h"
#include "game/depot/BusOnStopClosedSignal.h"
#include "game/depot/BusOnStopInSignal.h"
#include "game/depot/BusView.h"
#include "game/depot/OutPassengersSignal.h"
#include "game/depot/PassengerManagerView.h"
#include "game/depot/PassengerOutSpawnerView.h"
#include "game/depot/PassengerView.h"
#include "game/depot/RemoveFromQueueSignal.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/ChangeMoneySignal.h"
#include "game/facilities/FacilityBuildAnimationSignal.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/facilities/FocusAtFacilitySignal.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/GameResetSignal.h"
#include "game/facilities/GrowAllPlantsSignal.h"
#include "game/facilities/OnCloseFacilityUpgradePopupSignal.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"
#include "game/facilities/SetStatusUnboughtFacilitySignal.h"
#include "game/facilities/SwitchSignaturesSignal.h"
#include "game/facilities/UpdateFacilityUpgradePopupSignal.h"
#include "tests/support/TempFolder.h"

namespace game::context {
namespace {

namespace fs = std::filesystem;
using engine::core::LogCapture;
using engine::core::LogLevel;

// An application scene with the save package, a game scene whose root lists MyInstaller, two
// facility definitions, and the runtime that runs them.
class GameContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets = _temp.Path();
        fs::create_directories(assets / "scenes");
        fs::create_directories(assets / "Resources" / "BuildPipeline");
        fs::create_directories(assets / "Resources" / "Facilities");
        std::ofstream(assets / "Resources" / "BuildPipeline" / "buildNumber.txt") << "7";
        // The two definitions differ in type and in current level (1 and 0), so they make two
        // separate models and a level check cannot pass on one constant value.
        Define("Stop", R"({"facilityClass": {"module": 1, "type": 1, "index": 0},
                           "CurrentLevel": 1, "MaxLevel": 5})");
        Define("Kiosk", R"({"facilityClass": {"module": 1, "type": 2, "index": 0},
                            "CurrentLevel": 0, "MaxLevel": 5})");
        // Position in this list is the build index used throughout: App is 0, Game is 1 and Core
        // is 2.
        std::ofstream(assets / "build.json")
            << R"({"scenes": ["scenes/App.json", "scenes/Game.json", "scenes/Core.json"]})";
        std::ofstream(assets / "scenes" / "Core.json")
            << R"({"name": "Core", "objects": [{"id": 1, "name": "CoreRoot",
                 "components": [{"type": "CoreRoot"}]}]})";
        // The 2 under Installers is the id of the installer component on the child object, while
        // the object itself has id 3. The game scene below is wired the same way.
        std::ofstream(assets / "scenes" / "App.json")
            << R"({"name": "App", "objects": [{"id": 1, "name": "AppRoot",
                 "components": [{"type": "AppRoot", "fields": {"Installers": [2]}}],
                 "children": [{"id": 3, "name": "Save",
                               "components": [{"type": "SavePackageInstaller", "id": 2}]}]}]})";
        std::ofstream(assets / "scenes" / "Game.json")
            << R"({"name": "Game", "objects": [{"id": 1, "name": "GameRoot",
                 "components": [{"type": "GameRoot", "fields": {"Installers": [2]}}],
                 "children": [{"id": 3, "name": "Signals",
                               "components": [{"type": "MyInstaller", "id": 2}]}]}]})";
    }
    void TearDown() override {
        // The runtime shuts down before the files go, so whatever it writes on the way out still
        // finds its folder and is then removed with it.
        runtime.reset();
        fs::remove_all(assets);
    }

    // The fields text is pasted in unchanged, so it must be a complete JSON object. The name
    // becomes the file name, and repeating one would overwrite the earlier definition.
    void Define(const std::string& name, const std::string& fields) const {
        std::ofstream(assets / "Resources" / "Facilities" / (name + ".json"))
            << R"({"type": "FacilityScriptable", "fields": )" << fields << "}";
    }

    // Builds the runtime and loads the scene with the given build index.
    void Start(int scene) {
        // The data folder sits inside the temporary asset folder, so a test's first start finds no
        // record, while a later scene load in the same test reads what was saved.
        runtime = engine::runtime::RuntimeBuilder({.assets = assets,
                                                   .dataPath = (assets / "data").string(),
                                                   .version = "1.2.3",
                                                   .fixedStep = 1.0f / 60.0f})
                      .Register(game::RegisterTypes)
                      .Build();
        // A borrowed pointer into the runtime, set again on each Start; it must not be used once
        // the runtime is reset.
        scenes = runtime->GetSystem<engine::core::SceneManager>();
        // Tests rely on this first load being done on return: after Start(1) the game root can be
        // found before a frame has run.
        scenes->LoadScene(scene);
    }

    // Runs frames until the game scene is active (at most a few).
    void RunToGameScene() {
        // Runs no frame if scene 1 is already active. The limit of five makes a handover that does
        // not happen fail at the assertion below instead of looping without end.
        for (int i = 0; i < 5 && scenes->GetActiveSceneBuildIndex() != 1; ++i) {
            runtime->Frame();
        }
        ASSERT_EQ(scenes->GetActiveSceneBuildIndex(), 1);
    }

    GameContext* Game() {
        auto* root = runtime->GetActiveScene().Find("GameRoot");
        // The static_cast is unchecked and relies on GameRoot holding a GameContext.
        return root ? static_cast<GameContext*>(root->GetComponent<GameRoot>()->GetContext())
                    : nullptr;
    }
    // Finds the core root only once it has moved to the persistent scene. A core scene that was
    // refused keeps its root in the active scene, and the result is then null.
    ioc::Context* Core() {
        auto* root = runtime->GetPersistentScene().Find("CoreRoot");
        return root ? root->GetComponent<CoreRoot>()->GetContext() : nullptr;
    }
    ioc::Context* App() {
        auto* root = runtime->GetPersistentScene().Find("AppRoot");
        return root ? root->GetComponent<app::AppRoot>()->GetContext() : nullptr;
    }

    ::depot::testing::TempFolder _temp{"depot-game"};
    fs::path assets;
    std::unique_ptr<engine::core::Runtime> runtime;
    engine::core::SceneManager* scenes = nullptr;
};

// Resolves the type twice and expects the same object. The null check matters, because two null
// results would also compare equal; the type name in the message tells which of the many calls
// failed.
template <class T>
void ExpectOneSingleton(ioc::InjectionBinder& binder) {
    auto first = binder.GetInstance<T>();
    EXPECT_NE(first, nullptr) << ioc::TypeName<T>();
    EXPECT_EQ(binder.GetInstance<T>(), first) << ioc::TypeName<T>();
}

TEST_F(GameContextTest, TheGameContextIsAChildOfTheAppContextAndResolvesTheGameBindings) {
    Start(0);
    RunToGameScene();
    GameContext* game = Game();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(App(), nullptr);
    // The application context was there first and became the parent, which is also why the game
    // context does not count as the first one.
    EXPECT_EQ(game->Parent(), App());
    EXPECT_FALSE(game->IsFirstContext());

    ioc::InjectionBinder& binder = game->GetInjectionBinder();
    ExpectOneSingleton<facilities::GameDataModel>(binder);
    ExpectOneSingleton<facilities::BalanceModel>(binder);
    ExpectOneSingleton<facilities::FocusAtFacilitySignal>(binder);
    ExpectOneSingleton<facilities::UpdateFacilityUpgradePopupSignal>(binder);
    ExpectOneSingleton<facilities::OnUpgradeFacilitySignal>(binder);
    ExpectOneSingleton<facilities::OnCloseFacilityUpgradePopupSignal>(binder);
    ExpectOneSingleton<facilities::SetStatusUnboughtFacilitySignal>(binder);
    ExpectOneSingleton<facilities::FacilityBuildAnimationSignal>(binder);
    ExpectOneSingleton<depot::AddPassengerToBusSignal>(binder);
    ExpectOneSingleton<depot::BusOnStopInSignal>(binder);

    // The models and MyInstaller's signals are shared with the application context; the game's
    // own signals stay in the game context.
    ioc::InjectionBinder& app = App()->GetInjectionBinder();
    // Equal pointers from both binders prove one shared object, where two separate bindings of the
    // same type would give two.
    EXPECT_EQ(app.GetInstance<facilities::GameDataModel>(),
              binder.GetInstance<facilities::GameDataModel>());
    EXPECT_EQ(app.GetInstance<facilities::BalanceModel>(),
              binder.GetInstance<facilities::BalanceModel>());
    EXPECT_EQ(app.GetInstance<facilities::ChangeMoneySignal>(),
              binder.GetInstance<facilities::ChangeMoneySignal>());
    EXPECT_EQ(app.GetInstance<facilities::GameResetSignal>(),
              binder.GetInstance<facilities::GameResetSignal>());
    EXPECT_NE(app.GetInstance<facilities::SwitchSignaturesSignal>(), nullptr);
    EXPECT_NE(app.GetInstance<facilities::GrowAllPlantsSignal>(), nullptr);
    // The counterpart to the sharing above: the game binder resolved this signal earlier, yet the
    // application binder has no binding for it.
    EXPECT_FALSE(app.HasBinding<facilities::FocusAtFacilitySignal>());
    auto* signals = runtime->GetActiveScene().Find("GameRoot/Signals");
    ASSERT_NE(signals, nullptr);
    auto* installer = signals->GetComponent<MyInstaller>();
    ASSERT_NE(installer, nullptr);
    // The installer adds bindings but no commands to the boot sequence.
    EXPECT_TRUE(installer->BootSequenceCommands().empty());
    // The game data model listens to the very money signal the application context resolves.
    app.GetInstance<facilities::ChangeMoneySignal>()->Dispatch(5.0f);
    // The dispatched amount is added to the starting money and does not replace it.
    EXPECT_FLOAT_EQ(binder.GetInstance<facilities::GameDataModel>()->Money(),
                    facilities::GameDataModel::StartMoney + 5.0f);
}

TEST_F(GameContextTest, TheStartSequenceLoadsTheRecordAndBuildsOneFacilityModelPerDefinition) {
    Start(0);
    RunToGameScene();
    ioc::InjectionBinder& binder = Game()->GetInjectionBinder();
    auto gameData = binder.GetInstance<facilities::GameDataModel>();
    auto balance = binder.GetInstance<facilities::BalanceModel>();
    EXPECT_TRUE(gameData->IsLoaded());
    // No record exists on this first start, so loading leaves the starting money in place.
    EXPECT_FLOAT_EQ(gameData->Money(), facilities::GameDataModel::StartMoney);
    // Both sizes are fatal checks, since with an empty list the loop below would pass without
    // testing anything.
    ASSERT_EQ(gameData->FacilityScriptableList().size(), 2u);
    ASSERT_EQ(balance->FacilityModels().size(), 2u);
    for (const auto& definition : gameData->FacilityScriptableList()) {
        EXPECT_NE(balance->GetModelByScriptable(*definition), nullptr);
        // With no saved levels, the current level comes from the definition itself: 1 for Stop and
        // 0 for Kiosk.
        EXPECT_EQ(balance->GetCurrentLevel(definition->facilityClass), definition->CurrentLevel);
    }
}

TEST_F(GameContextTest, ReenteringTheGameSceneGivesFreshModelsLoadedFromTheLastRecord) {
    Start(0);
    RunToGameScene();
    ioc::InjectionBinder& first = Game()->GetInjectionBinder();
    // Weak pointers let the test watch the old models without keeping them alive; a shared pointer
    // here would make the expiry checks below fail.
    std::weak_ptr<facilities::GameDataModel> oldData =
        first.GetInstance<facilities::GameDataModel>();
    std::weak_ptr<facilities::BalanceModel> oldBalance =
        first.GetInstance<facilities::BalanceModel>();
    // Held strongly, unlike the models, so its address stays taken and the new signal cannot
    // compare equal by reusing it.
    auto oldMoneySignal = first.GetInstance<facilities::ChangeMoneySignal>();
    // A value other than the starting money, so that finding 1234 later proves the record was
    // read. It is saved explicitly before the scene is left.
    oldData.lock()->SetMoney(1234.0f);
    oldData.lock()->Save();

    // Loading the scene again replaces the game context, so the binder reference taken from the
    // old one is not used past this point.
    scenes->LoadScene(1);
    runtime->Frame();
    GameContext* second = Game();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Parent(), App());
    ioc::InjectionBinder& binder = second->GetInjectionBinder();
    auto data = binder.GetInstance<facilities::GameDataModel>();
    auto balance = binder.GetInstance<facilities::BalanceModel>();
    // The models of the scene before hold each other only weakly, so they are gone with it
    // (a stale game data model would also write its record at quit).
    EXPECT_TRUE(oldData.expired());
    EXPECT_TRUE(oldBalance.expired());
    EXPECT_TRUE(data->IsLoaded());
    EXPECT_FLOAT_EQ(data->Money(), 1234.0f);
    // Still two and not four: the reload builds the models anew and does not add to the earlier
    // ones.
    EXPECT_EQ(balance->FacilityModels().size(), 2u);
    // The application context now sees the new models and a new money signal.
    EXPECT_EQ(App()->GetInjectionBinder().GetInstance<facilities::GameDataModel>(), data);
    auto moneySignal = App()->GetInjectionBinder().GetInstance<facilities::ChangeMoneySignal>();
    EXPECT_NE(moneySignal, oldMoneySignal);
    // Zero is a case of its own: the money goes from 1234 to 0, whereas adding nothing would have
    // left 1234.
    moneySignal->Dispatch(0.0f);
    EXPECT_FLOAT_EQ(data->Money(), 0.0f);
}

TEST_F(GameContextTest, OpeningTheGameSceneFirstWarnsOnceAndSwitchesToTheAppScene) {
    // Capturing begins before the first load so that a warning given during the load is counted
    // too.
    LogCapture log;
    Start(1);
    GameContext* refused = Game();
    ASSERT_NE(refused, nullptr);
    // With no application context to attach to, this context is the first one, and it is left
    // without the game's models.
    EXPECT_TRUE(refused->IsFirstContext());
    EXPECT_FALSE(refused->GetInjectionBinder().HasBinding<facilities::GameDataModel>());
    EXPECT_FALSE(refused->GetInjectionBinder().HasBinding<facilities::BalanceModel>());
    // The refusal does not change scenes during the load itself; the switch to scene 0 shows after
    // the next frame.
    EXPECT_EQ(scenes->GetActiveSceneBuildIndex(), 1);

    runtime->Frame();
    EXPECT_EQ(scenes->GetActiveSceneBuildIndex(), 0);
    ASSERT_NE(App(), nullptr);
    EXPECT_TRUE(App()->IsFirstContext());

    // The application then boots as usual and opens the game scene as its child.
    RunToGameScene();
    EXPECT_EQ(Game()->Parent(), App());
    EXPECT_TRUE(Game()->GetInjectionBinder().GetInstance<facilities::GameDataModel>()->IsLoaded());
    const auto warnings = log.Texts(LogLevel::Warning);
    // The count covers the whole run, including the second, regular opening of the game scene, so
    // it also shows that the guard stays silent when the application context is present.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), std::string(AppSceneGuard::Warning)), 1);
}

TEST_F(GameContextTest, AGameSceneFirstInTheBuildListIsRefusedInsteadOfReopenedForever) {
    // A refused scene normally sends the player to scene 0. If scene 0 is itself a game scene,
    // that would open the same scene over and over, so the build list is rejected with an error
    // instead.
    for (const char* first : {"scenes/Game.json", "scenes/Core.json"}) {
        SCOPED_TRACE(first);
        // Opening the stream truncates the file, so this list replaces the one from SetUp, and on
        // the second pass the one from the first.
        std::ofstream(assets / "build.json")
            << R"({"scenes": [")" << first << R"(", "scenes/App.json", "scenes/Game.json"]})";
        try {
            Start(0);
            // Reached only when Start does not throw. It records a failure without throwing, so
            // the loop still tries the other scene.
            ADD_FAILURE() << "no error";
        } catch (const engine::core::DataError& error) {
            // The expected text is a std::string, so this compares characters and not pointers.
            // The message has to name the file, the index and the offending scene.
            EXPECT_EQ(error.what(), (assets / "build.json").string() + ": scene 0 (" + first +
                                        ") is a game scene; the application scene must come "
                                        "first");
        }
    }
}

TEST_F(GameContextTest, TheCoreSceneStaysLoadedAndHandsOverToTheGameScene) {
    Start(0);
    RunToGameScene();
    // The core scene is opened on top of a running application, so its context finds a parent and
    // is not refused.
    scenes->LoadScene(2);
    ioc::Context* core = Core();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Parent(), App());
    // Its start signal is bound (to nothing) in its own context only.
    EXPECT_TRUE(core->GetInjectionBinder().HasBinding<GameContextStartSignal>());
    EXPECT_FALSE(core->GetInjectionBinder().HasBinding<facilities::FocusAtFacilitySignal>());

    runtime->Frame();
    // One frame is enough for the handover. The unchanged context pointer shows that the core root
    // outlived the scene change and was not built again.
    EXPECT_EQ(scenes->GetActiveSceneBuildIndex(), CoreContext::GameSceneIndex);
    EXPECT_EQ(Core(), core);
    ASSERT_NE(Game(), nullptr);
    EXPECT_TRUE(Game()->GetInjectionBinder().GetInstance<facilities::GameDataModel>()->IsLoaded());
}

TEST_F(GameContextTest, OpeningTheCoreSceneFirstWarnsOnceAndSwitchesToTheAppScene) {
    LogCapture log;
    Start(2);
    // Searched in the active scene, because the Core helper looks only in the persistent one and
    // finds nothing here.
    auto* root = runtime->GetActiveScene().Find("CoreRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetComponent<CoreRoot>()->GetContext()->IsFirstContext());
    EXPECT_EQ(Core(), nullptr);  // not kept across loads

    runtime->Frame();
    EXPECT_EQ(scenes->GetActiveSceneBuildIndex(), 0);
    ASSERT_NE(App(), nullptr);
    EXPECT_TRUE(App()->IsFirstContext());
    const auto warnings = log.Texts(LogLevel::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), std::string(AppSceneGuard::Warning)), 1);
}

// The depot's views get their mediators from the game context, over its own signals.
TEST_F(GameContextTest, TheDepotsViewsGetTheirMediatorsOverTheGameContextsSignals) {
    Start(0);
    RunToGameScene();
    GameContext* game = Game();
    ioc::InjectionBinder& binder = game->GetInjectionBinder();
    ExpectOneSingleton<depot::RemoveFromQueueSignal>(binder);
    ExpectOneSingleton<depot::OutPassengersSignal>(binder);
    ExpectOneSingleton<depot::BusOnStopClosedSignal>(binder);

    // The views are created after the context is up, so their mediators have to be attached at run
    // time; the single frame below gives the binder its chance to do so.
    engine::core::Scene& scene = runtime->GetActiveScene();
    auto& bus = scene.CreateGameObject("Bus").AddComponent<depot::BusView>();
    // Boarding signals carry only a colour, so the bus needs the one dispatched below.
    bus.busColor = facilities::FacilityModule::RedBus;
    auto& queue = scene.CreateGameObject("Queue").AddComponent<depot::PassengerManagerView>();
    auto& passenger = scene.CreateGameObject("Passenger").AddComponent<depot::PassengerView>();
    auto& spawner = scene.CreateGameObject("Out").AddComponent<depot::PassengerOutSpawnerView>();
    runtime->Frame();
    ioc::MediationBinder& mediation = game->GetMediationBinder();
    EXPECT_TRUE(mediation.IsRegistered(bus));
    EXPECT_TRUE(mediation.IsRegistered(queue));
    EXPECT_TRUE(mediation.IsRegistered(passenger));
    EXPECT_TRUE(mediation.IsRegistered(spawner));

    bus.OnBusOnStop.Invoke();  // its door opens at its stop
    binder.GetInstance<depot::AddPassengerToBusSignal>()->Dispatch(
        facilities::FacilityModule::RedBus);
    // The count goes from 0 to 1, so the signal resolved from the game binder is the one the bus's
    // mediator listens to.
    EXPECT_EQ(bus.currentPassengersCount, 1);
    binder.GetInstance<depot::OutPassengersSignal>()->Dispatch(&bus);
    // The signal hands over the bus by pointer, and the spawner must hold that same object.
    EXPECT_EQ(spawner.currentBus, &bus);
}

}  // namespace
}  // namespace game::context
