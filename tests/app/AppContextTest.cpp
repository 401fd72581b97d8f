/*
 * Boots the application context from small JSON scenes written to a temporary folder and checks
 * what it binds, logs and loads. Each test writes build.json and its scenes first, then calls
 * Start, which builds the runtime and loads scene 0, and then steps frames by hand where the
 * outcome needs them. The runtime and the folder belong to the fixture, so every test begins with
 * fresh ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "app/AppContext.h"
#include "app/AppRoot.h"
#include "app/LazyInjectEngine.h"
#include "app/LoadNextSceneCommand.h"
#include "app/RegisterTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/ui/Slider.h"
#include "framework/api/BindNullServices.h"
#include "framework/api/providers/IFrameRoutineProvider.h"
#include "framework/save/ISaveService.h"
#include "framework/save/LocalStorageSaveService.h"
#include "framework/save/NullSaveService.h"
#include "framework/save/SavePackageInstaller.h"
#include "framework/utilities/FrameRoutineProvider.h"
#include "framework/utilities/UtilitiesPackageInstaller.h"
#include "ioc/CommandBinder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::core::LogCapture;
using engine::core::LogLevel;

// An application scene, a game scene that builds a child context, and what runs them.
class AppContextTest : public ::testing::Test {
protected:
    // The folders must exist before Write is used, since an ofstream does not create them. The 7
    // written here is read back as the build number in the save package test.
    void SetUp() override {
        assets = _temp.Path();
        fs::create_directories(assets / "scenes");
        fs::create_directories(assets / "Resources" / "BuildPipeline");
        std::ofstream(assets / "Resources" / "BuildPipeline" / "buildNumber.txt") << "7";
    }
    // The runtime goes first, because its assets and its data folder lie inside the directory
    // removed next.
    void TearDown() override {
        runtime.reset();
        fs::remove_all(assets);
    }

    // The name is relative to the assets folder, and an existing file is overwritten.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(assets / name) << text;
    }

    // Builds the runtime over the written assets and loads scene 0.
    void Start() {
        runtime = engine::runtime::RuntimeBuilder({.assets = assets,
                                                   .dataPath = (assets / "data").string(),
                                                   .version = "1.2.3",
                                                   .fixedStep = 1.0f / 60.0f})
                      .Register(app::RegisterTypes)
                      .Build();
        scenes = runtime->GetSystem<engine::core::SceneManager>();
        scenes->LoadScene(0);
    }

    // Looks only in the persistent scene, so a result after a scene load also shows that the root
    // was kept. Null means no AppRoot object was found there.
    AppContext* Context() {
        auto* root = runtime->GetPersistentScene().Find("AppRoot");
        return root ? static_cast<AppContext*>(root->GetComponent<AppRoot>()->GetContext())
                    : nullptr;
    }

    // Both arguments are pasted as raw JSON into arrays: installers takes component ids such as 2,
    // children takes whole objects. Empty strings leave the arrays empty.
    static std::string AppScene(const std::string& installers, const std::string& children) {
        return R"({"name": "App", "objects": [{"id": 1, "name": "AppRoot",
            "components": [{"type": "AppRoot", "fields": {"Installers": [)" +
               installers + R"(]}}], "children": [)" + children + "]}]}";
    }

    ::depot::testing::TempFolder _temp{"depot-app"};
    fs::path assets;
    std::unique_ptr<engine::core::Runtime> runtime;
    engine::core::SceneManager* scenes = nullptr;
};

TEST_F(AppContextTest, WithNoInstallersTheBootBindsDefaultsAndLoadsTheNextScene) {
    Write("build.json", R"({"scenes": ["scenes/App.json", "scenes/Game.json"]})");
    Write("scenes/App.json", AppScene("", ""));
    Write("scenes/Game.json", R"({"name": "Game", "objects": [{"id": 1, "name": "GameRoot"}]})");
    // The capture is created before Start so that it also receives the lines logged during the
    // boot.
    LogCapture log;
    Start();
    AppContext* context = Context();
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->IsFirstContext());
    // The scene lists no installer, yet the manifest counts one.
    EXPECT_EQ(context->Manifest().Count(), 1);
    auto& binder = context->GetInjectionBinder();
    // Every contract that has a do-nothing default must resolve to something, whichever
    // implementation is bound by now.
    for (const auto& row : framework::api::NullBindings()) {
        EXPECT_TRUE(binder.Resolve(row.contract, "") != nullptr);
    }
    // The cast checks the concrete class: with no save package listed, the default is still the
    // one bound.
    EXPECT_NE(std::dynamic_pointer_cast<framework::save::NullSaveService>(
                  binder.GetInstance<framework::save::ISaveService>()),
              nullptr);
    // The utilities installer replaced the do-nothing frame-routine provider.
    EXPECT_NE(std::dynamic_pointer_cast<framework::utilities::FrameRoutineProvider>(
                  binder.GetInstance<framework::api::providers::IFrameRoutineProvider>()),
              nullptr);
    EXPECT_TRUE(runtime->GetSystem<engine::core::Application>()->NeverSleep());
    EXPECT_EQ(runtime->GetSystem<engine::core::Application>()->TargetFrameRate(), 60);

    // The next scene becomes active over the following frames, not inside Start, so the checks
    // below come after three of them.
    for (int i = 0; i < 3; ++i) {
        runtime->Frame();
    }
    EXPECT_EQ(runtime->GetActiveScene().GetName(), "Game");
    EXPECT_EQ(scenes->GetActiveSceneBuildIndex(), 1);
    // The root, its context and the injection access survive the load.
    EXPECT_EQ(Context(), context);
    EXPECT_NE(LazyInjectEngine::Get<framework::save::ISaveService>(), nullptr);
    EXPECT_TRUE(
        log.Has(LogLevel::Info, "[CONTEXT::Execute] " + ioc::TypeName<LoadNextSceneCommand>()));
    // Only the start of the line is compared, as the measured time differs from run to run.
    EXPECT_TRUE(log.Contains("[CONTEXT] Launch time "));
}

TEST_F(AppContextTest, TheLoadingScreenUnderTheRootCoversTheSceneLoadAndGoesAfterIt) {
    Write("build.json", R"({"scenes": ["scenes/App.json", "scenes/Game.json"]})");
    // The value 3 in _loadingProgress is the id of the Slider on the same object, which is how the
    // view finds its bar.
    Write("scenes/App.json", AppScene("", R"({"id": 2, "name": "LoadingScreen", "components": [
              {"type": "RectTransform"}, {"type": "Canvas"},
              {"type": "LoadingScreenView", "fields": {"_loadingProgress": 3}},
              {"type": "Slider", "id": 3}]})"));
    Write("scenes/Game.json", R"({"name": "Game", "objects": [{"id": 1, "name": "Depot"}]})");
    Start();
    runtime->Frame();
    // The one boot command is the scene load: the bar's range is 1, and it is full.
    auto* screen = runtime->GetPersistentScene().Find("AppRoot/LoadingScreen");
    ASSERT_NE(screen, nullptr);
    const auto* bar = screen->GetComponent<engine::ui::Slider>();
    EXPECT_FLOAT_EQ(bar->GetMaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    // Kept across the load, it fades once the game scene is there.
    for (int i = 0; i < 60; ++i) {
        runtime->Frame();
    }
    EXPECT_EQ(runtime->GetActiveScene().GetName(), "Game");
    EXPECT_NE(runtime->GetPersistentScene().Find("AppRoot/LoadingScreen"), nullptr);
    // The screen is still there after 61 frames in all and must be gone after 121, so a change to
    // the fade's length has to keep its end between these two.
    for (int i = 0; i < 60; ++i) {
        runtime->Frame();
    }
    EXPECT_EQ(runtime->GetPersistentScene().Find("AppRoot/LoadingScreen"), nullptr);
}

TEST_F(AppContextTest, WithoutANextSceneTheBootEndsInTheApplicationScene) {
    Write("build.json", R"({"scenes": ["scenes/App.json"]})");
    Write("scenes/App.json", AppScene("", ""));
    LogCapture log;
    Start();
    runtime->Frame();
    // A missing next scene is logged as information, not as an error, and the boot still goes on
    // to log its launch time.
    EXPECT_TRUE(log.Has(LogLevel::Info, "[App Context] Next scene doesn't exist"));
    EXPECT_TRUE(log.Contains("[CONTEXT] Launch time "));
    EXPECT_EQ(scenes->GetActiveSceneBuildIndex(), 0);
}

TEST_F(AppContextTest, TheSavePackageReplacesTheDefaultForLaterContexts) {
    Write("build.json", R"({"scenes": ["scenes/App.json"]})");
    // The 2 in the installers list refers to the id of the SavePackageInstaller component on the
    // child object, whose own id is 3.
    Write("scenes/App.json", AppScene("2", R"({"id": 3, "name": "Save", "components": [
              {"type": "SavePackageInstaller", "id": 2}]})"));
    Start();
    runtime->Frame();
    auto save = Context()->GetInjectionBinder().GetInstance<framework::save::ISaveService>();
    auto* local = dynamic_cast<framework::save::LocalStorageSaveService*>(save.get());
    ASSERT_NE(local, nullptr);
    // Start passes the data folder under the assets as dataPath, and the save service keeps its
    // files in Saves below it.
    EXPECT_EQ(local->Path(), assets / "data" / "Saves");
    EXPECT_EQ(local->CurrentBuildVersionData().BuildNumber(), 7);

    // A context made later is a child and sees the cross-context binding.
    auto& childRoot = runtime->CreateGameObject("GameRoot");
    auto child = ioc::Context::Create<ioc::Context>(
        ioc::ContextStartup::ManualLaunch, std::make_unique<ioc::SceneContextRoot>(childRoot));
    EXPECT_EQ(child->Parent(), Context());
    // Compares the pointers, so the child must get the very same service and not another one of
    // the same class.
    EXPECT_EQ(child->GetInjectionBinder().GetInstance<framework::save::ISaveService>(), save);
}

TEST_F(AppContextTest, AListedInstallerAbove10000InstallsBeforeTheUtilities) {
    Write("build.json", R"({"scenes": ["scenes/App.json"]})");
    // The priority of 20000 lies above the 10000 in the test's name and is given together with
    // _overridePriority.
    Write("scenes/App.json", AppScene("2", R"({"id": 3, "name": "Save", "components": [
              {"type": "SavePackageInstaller", "id": 2,
               "fields": {"_priority": 20000, "_overridePriority": true}}]})"));
    LogCapture log;
    Start();
    // Install order is read from the log: the first two Info lines must name the two installers in
    // turn. Any other Info line logged earlier in the boot would shift them and fail the test.
    const auto lines = log.Texts(LogLevel::Info);
    // An assertion rather than an expectation, so that the test stops before indexing lines that
    // do not exist.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines[0].find("SavePackageInstaller"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("UtilitiesPackageInstaller"), std::string::npos) << lines[1];
}

TEST_F(AppContextTest, ASecondApplicationContextIsRefused) {
    Write("build.json", R"({"scenes": ["scenes/App.json"]})");
    Write("scenes/App.json", AppScene("", ""));
    Start();
    // Created after Start, so the error found below can only come from the second context.
    LogCapture log;
    auto& other = runtime->CreateGameObject("OtherRoot");
    auto second = ioc::Context::Create<AppContext>(ioc::ContextStartup::ManualLaunch,
                                                   std::make_unique<ioc::SceneContextRoot>(other));
    EXPECT_TRUE(log.Has(LogLevel::Error, "AppContext must be initialized as first!"));
    // The refused context leaves its root as it was: no LazyInjectEngine is added, and the object
    // stays in the active scene, whereas the first root is found in the persistent one.
    EXPECT_EQ(other.GetComponent<LazyInjectEngine>(), nullptr);
    EXPECT_EQ(&other.GetScene(), &runtime->GetActiveScene());
}

}  // namespace
}  // namespace app
