/*
 * Builds whole runtimes from a small assets folder written to a temporary place. The fixture
 * writes the build list, one scene and one data asset before each test, and the tests change the
 * settings or the files before they call Build. They then check the systems the runtime holds, the
 * order in which registrations run, and the error for a missing build list.
 */
#include "engine/runtime/RuntimeBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "engine/core/DataError.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine::runtime {
namespace {

namespace fs = std::filesystem;

// A data asset a layer above the engine registers.
struct Note {
    std::string text;

    // The visitor receives the key used in the JSON file together with the member itself, so
    // "text" here must match the key under "fields" in Hello.json.
    template <class V>
    void VisitFields(V& v) {
        v("text", text);
    }
};

// An assets folder with one scene: a floor the navigation mesh is built on.
class RuntimeBuilderTest : public ::testing::Test {
protected:
    // _temp is a member and therefore ready before this body runs. The folders must come first,
    // since an ofstream creates a file but not its parent folders.
    RuntimeBuilderTest() {
        fs::create_directories(_temp / "assets/scenes");
        fs::create_directories(_temp / "assets/Resources/Notes");
        Write("assets/build.json", R"({"scenes": ["scenes/Floor.json"]})");
        Write("assets/scenes/Floor.json", R"({"name": "Floor", "objects": [{"id": 1,
            "name": "Floor", "components": [{"type": "NavMeshSurface", "id": 2,
            "fields": {"size": [20, 20]}}]}]})");
        Write("assets/Resources/Notes/Hello.json",
              R"({"type": "Note", "fields": {"text": "hello"}})");
    }

    void Write(const std::string& name, const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the text is on disk when
        // Write returns.
        std::ofstream(_temp / name) << text;
    }
    std::string Read(const std::string& name) {
        // A file that cannot be opened gives an empty string and no error.
        std::ifstream file(_temp / name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    RuntimeBuilder::Settings Settings() {
        return {.assets = _temp / "assets", .dataPath = (_temp / "data").string()};
    }

    depot::testing::TempFolder _temp{"depot-builder"};
};

TEST_F(RuntimeBuilderTest, TheRuntimeFollowsItsSettingsAndBuildsNavigationAsScenesLoad) {
    // The settings are changed before the builder gets them.
    RuntimeBuilder::Settings settings = Settings();
    settings.fixedStep = 0.25f;
    settings.timeScale = 2.0f;
    settings.width = 640;
    settings.height = 480;
    settings.tracePath = (_temp / "trace.jsonl").string();
    std::unique_ptr<core::Runtime> runtime = RuntimeBuilder(settings).Build();

    // Index 0 is the first entry of the build list, scenes/Floor.json.
    ASSERT_TRUE(runtime->GetSystem<core::SceneManager>()->LoadScene(0));
    runtime->Frame();
    // One frame advances one fixed step, scaled: 0.25 * 2 = 0.5 seconds of game time.
    EXPECT_DOUBLE_EQ(runtime->GetTime().GameTime(), 0.5);
    EXPECT_EQ(runtime->GetSystem<input::InputSystem>()->GetInput().ScreenWidth(), 640);
    EXPECT_EQ(runtime->GetSystem<ui::UiSystem>()->GetScreenSize(), math::Vector2(640, 480));
    // The mesh comes from the 20 by 20 surface in the Floor scene, and no call here asks for it to
    // be built.
    EXPECT_NE(runtime->GetSystem<nav::NavigationSystem>()->GetNavMesh(), nullptr);
    EXPECT_NE(runtime->GetSystem<tween::TweenManager>(), nullptr);
    // Without a render host nothing draws, but materials still find their shaders.
    EXPECT_EQ(runtime->GetSystem<render::RenderSystem>(), nullptr);
    EXPECT_NE(runtime->GetSystem<render::ShaderLibrary>(), nullptr);
    // The trace is read after the runtime is destroyed, so the check does not depend on when lines
    // are flushed.
    runtime.reset();
    EXPECT_NE(Read("trace.jsonl").find(R"("event":"scene-loaded","index":0,"name":"Floor")"),
              std::string::npos)
        << Read("trace.jsonl");
}

TEST_F(RuntimeBuilderTest, RegistrationsRunInOrderAfterTheEnginesAndBeforeAssetsLoad) {
    // The callbacks hold a reference to this list and run inside Build, so it has to be declared
    // before the builder chain.
    std::vector<std::string> seen;
    std::unique_ptr<core::Runtime> runtime =
        RuntimeBuilder(Settings())
            .Register([&seen](core::Runtime&, serial::ComponentRegistry& registry) {
                // The engine's types are there already.
                seen.push_back(registry.NameOf(typeid(nav::NavMeshSurface)));
                registry.RegisterAsset<Note>("Note");
            })
            .Register([&seen](core::Runtime&, serial::ComponentRegistry& registry) {
                // This name can only be found if the callback before it has already registered
                // Note.
                seen.push_back(registry.NameOf(typeid(Note)));
            })
            .Build();
    EXPECT_EQ(seen, (std::vector<std::string>{"NavMeshSurface", "Note"}));
    // The path is relative to the Resources folder and has no extension: Notes/Hello stands for
    // Notes/Hello.json.
    auto note = runtime->GetSystem<core::Resources>()->Load<Note>("Notes/Hello");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "hello");
}

TEST_F(RuntimeBuilderTest, AMissingBuildListIsADataErrorNamingTheFile) {
    fs::remove(_temp / "assets/build.json");
    try {
        RuntimeBuilder(Settings()).Build();
        FAIL() << "built without a build list";
    } catch (const core::DataError& error) {
        // The whole message is compared, including the system's text for a file that does not
        // exist.
        EXPECT_EQ(std::string(error.what()),
                  (_temp / "assets" / "build.json").string() +
                      ": cannot open: No such file or directory");
    }
}

}  // namespace
}  // namespace engine::runtime
