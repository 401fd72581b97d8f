// The cheat package: its installer in both configurations, the built-in overlay switches and
// their preferences, the utility view, the context release command, and the shipped game's
// warnings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneQueries.h"
#include "engine/debug/LogConsole.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "framework/RegisterTypes.h"
#include "framework/api/cheats/NullCheatService.h"
#include "framework/api/cheats/NullCheatView.h"
#include "framework/cheats/CheatRegistry.h"
#include "framework/cheats/CheatService.h"
#include "framework/cheats/CheatSettings.h"
#include "framework/cheats/binding/LogConsoleCheats.h"
#include "framework/cheats/binding/PerfMonitorCheats.h"
#include "framework/cheats/binding/PerfMonitorUtilityView.h"
#include "framework/cheats/binding/ReleaseContextCheatsCommand.h"
#include "ioc/CommandBinder.h"
#include "ioc/Context.h"
#include "ioc/InjectionBinder.h"
#include "ioc/SceneContextRoot.h"
#include "tests/framework/cheats/TestCheats.h"
#include "tests/support/TempFolder.h"

namespace framework::cheats::test {
namespace {

using binding::LogConsoleCheats;
using binding::PerfMonitorCheats;

// The overlay objects a settings record points at.
class OverlaySettings final : public ICheatSettings {
public:
    // Tests set this before they call Injected, because the switch applies its stored state to the
    // object during injection. Left null, it stands for a game without a monitor.
    engine::core::GameObject* monitor = nullptr;
    bool EnableCheats() const override { return true; }
    engine::core::GameObject* PerfMonitorObject() const override { return monitor; }
    // With no object given here, the console switch has to look for a console in the loaded
    // scenes.
    engine::core::GameObject* LogConsoleObject() const override { return nullptr; }
};

// Works without a screen: the cheats are built through a bare injection binder, and their effect
// is read from the overlay objects and from the stored preferences.
class CheatPackageTest : public ::testing::Test {
protected:
    CheatPackageTest() {
        runtime =
            engine::runtime::RuntimeBuilder({.assets = std::string(DEPOT_SOURCE_DIR) + "/assets",
                                             .dataPath = (folder.Path() / "data").string(),
                                             .fixedStep = 1.0f / 60.0f})
                .Register(framework::RegisterTypes)
                .Build();
        // This shares ownership with an empty pointer, so it points at the preferences without
        // owning them. The runtime keeps ownership, and a plain shared_ptr would delete them a
        // second time.
        prefs = std::shared_ptr<engine::core::Prefs>(std::shared_ptr<engine::core::Prefs>(),
                                                     runtime->GetSystem<engine::core::Prefs>());
        binder.Bind<engine::core::Prefs>().ToValue(prefs);
        binder.Bind<ICheatSettings>().ToValue(settings);
    }
    // Resetting here ends the runtime while the binder and the settings are still alive. Left to
    // member order, those two would go first.
    ~CheatPackageTest() override { runtime.reset(); }

    // Creates the object and lets the binder fill in its dependencies. The switches also take up
    // their stored state in this step, so bindings, overlay objects and preferences have to be in
    // place before the call.
    template <class T>
    std::shared_ptr<T> Injected() {
        auto instance = std::make_shared<T>();
        binder.InjectInto(*instance);
        return instance;
    }

    // Declared first and so destroyed last, because the runtime's data path lies inside this
    // folder.
    depot::testing::TempFolder folder{"cheat-package"};
    std::unique_ptr<engine::core::Runtime> runtime;
    std::shared_ptr<engine::core::Prefs> prefs;
    std::shared_ptr<OverlaySettings> settings = std::make_shared<OverlaySettings>();
    ioc::InjectionBinder binder;
};

TEST_F(CheatPackageTest, OnTheFirstRunTheMonitorSwitchIsOnAndAUtilityViewIsOff) {
    engine::core::GameObject& monitor = runtime->CreateGameObject("PerfMonitor");
    // Starting inactive makes the later check meaningful: the monitor can be on only because the
    // switch turned it on.
    monitor.SetActive(false);
    settings->monitor = &monitor;
    engine::core::GameObject& follower = runtime->CreateGameObject("Follower");
    follower.AddComponent<binding::PerfMonitorUtilityView>();

    const auto cheats = Injected<PerfMonitorCheats>();
    EXPECT_TRUE(cheats->GetPerfMonitorState());
    EXPECT_TRUE(monitor.ActiveSelf());
    // The follower's view acts during a frame, not when it is added, so its state is read after
    // one has run.
    runtime->Frame();
    EXPECT_FALSE(follower.ActiveSelf());
    // The fallback of -1 tells a missing key from a stored 0. A 0 is stored here although the
    // monitor itself is on.
    EXPECT_EQ(prefs->GetInt("PerfMonitorEnabled", -1), 0);
}

TEST_F(CheatPackageTest, TogglingTheMonitorTwiceRestoresItAndStoresOneThenZero) {
    engine::core::GameObject& monitor = runtime->CreateGameObject("PerfMonitor");
    settings->monitor = &monitor;
    // Stored before injection, since that is when the switch reads it. The monitor was created
    // active, so finding it off shows that the value was applied.
    prefs->SetInt("PerfMonitorEnabled", 0);
    const auto cheats = Injected<PerfMonitorCheats>();
    EXPECT_FALSE(monitor.ActiveSelf());  // follows what was stored

    std::vector<bool> heard;
    // Reads the state at the moment of the callback, so the recorded values also show that
    // listeners are told after the change and not before it.
    const CheatCallback listener([&] { heard.push_back(cheats->GetPerfMonitorState()); });
    cheats->ListenPerfMonitorState(listener, true);
    cheats->TogglePerfMonitor();
    EXPECT_TRUE(monitor.ActiveSelf());
    EXPECT_EQ(prefs->GetInt("PerfMonitorEnabled", -1), 1);
    cheats->TogglePerfMonitor();
    EXPECT_FALSE(monitor.ActiveSelf());
    EXPECT_EQ(prefs->GetInt("PerfMonitorEnabled", -1), 0);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The flag chooses between adding and removing, and the same callback object is passed both
    // times. The third toggle below then leaves the record at two entries.
    cheats->ListenPerfMonitorState(listener, false);
    cheats->TogglePerfMonitor();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(CheatPackageTest, WithoutTheirObjectsTheSwitchesAreInertAndReadOff) {
    const auto monitor = Injected<PerfMonitorCheats>();
    monitor->TogglePerfMonitor();
    EXPECT_FALSE(monitor->GetPerfMonitorState());
    // A toggle without a monitor stores nothing, so a key cannot appear for an overlay that does
    // not exist.
    EXPECT_FALSE(prefs->HasKey("PerfMonitorEnabled"));
    // No context root is bound in this test and the settings give no object, so the console switch
    // must manage without either.
    const auto console = Injected<LogConsoleCheats>();
    console->ToggleLogConsole();
    EXPECT_FALSE(console->GetLogConsoleState());
}

TEST_F(CheatPackageTest, TheConsoleSwitchFindsTheConsoleInTheLoadedScenes) {
    engine::core::GameObject& root = runtime->CreateGameObject("Root");
    ioc::SceneContextRoot contextRoot(root);
    // The context root bound under this name gives the switch its way into the loaded scenes.
    binder.Bind<ioc::IContextRoot>(std::string(ioc::ContextViewKey)).ToValue(contextRoot);
    engine::core::GameObject& console = runtime->CreateGameObject("LogConsole");
    // The search has to find a console that is both inactive and, after DontDestroyOnLoad, kept
    // apart from the ordinary scene objects.
    console.SetActive(false);
    console.AddComponent<engine::debug::LogConsole>();
    runtime->DontDestroyOnLoad(console);
    // The stored 1 turns the console on during injection, without a toggle.
    prefs->SetInt("TidalEnabled", 1);

    const auto cheats = Injected<LogConsoleCheats>();
    EXPECT_TRUE(cheats->GetLogConsoleState());
    EXPECT_TRUE(console.ActiveSelf());
    // While on, it keeps the log's lines.
    engine::core::Log::Warning("a line for the console");
    const auto& lines = console.GetComponent<engine::debug::LogConsole>()->Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().text, "a line for the console");
    cheats->ToggleLogConsole();
    EXPECT_FALSE(console.ActiveSelf());
    EXPECT_EQ(prefs->GetInt("TidalEnabled", -1), 0);
}

TEST_F(CheatPackageTest, ReleasingTheAbsentKeyRemovesExactlyTheBuiltInClasses) {
    auto service = std::make_shared<CheatService>(CheatRegistry::Of(*runtime), prefs.get());
    // Added after the service was made and still counted below, so the service reads the registry
    // when classes are registered, not at its construction.
    CheatRegistry::Of(*runtime).Add(ContextCheats::DeclareCheats());
    service->RegisterCheats(std::nullopt);
    service->RegisterCheats(std::string("GameContext"));
    // Three built-in classes under the absent key and one under "GameContext" make four.
    ASSERT_EQ(service->CheatGroupsRegister().size(), 4u);

    ioc::InjectionBinder injection;
    injection.Bind<api::cheats::ICheatService>().ToValue(service);
    // The command is resolved through this binder, so a view that does nothing is bound beside the
    // service.
    injection.Bind<api::cheats::IMainCheatView>().To<api::cheats::NullCheatView>();
    ioc::CommandBinder commands(injection);
    commands.Bind<binding::ReleaseContextCheatsSignal>().To<binding::ReleaseContextCheatsCommand>();
    // An absent key is a key of its own and does not mean all of them. Releasing it takes away the
    // three built-in classes and leaves the one registered for "GameContext".
    injection.GetInstance<binding::ReleaseContextCheatsSignal>()->Dispatch(std::nullopt);
    ASSERT_EQ(service->CheatGroupsRegister().size(), 1u);
    EXPECT_EQ(service->CheatGroupsRegister()[0].first->Name(), "In Context");
}

}  // namespace
}  // namespace framework::cheats::test
