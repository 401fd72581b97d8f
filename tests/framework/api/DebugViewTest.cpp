/*
 * Writes a tiny project to a temporary folder, builds a runtime on it and checks that one frame
 * after loading the scene, the object with a DebugView is gone while an ordinary one stays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "framework/RegisterTypes.h"
#include "tests/support/TempFolder.h"

namespace framework::api::debugs {
namespace {

// A scene with a working object marked by a DebugView.
class DebugViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(_folder / "Resources");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the builder runs. The scene list is empty; the test loads its scene by
        // path.
        std::ofstream(_folder / "build.json") << R"({"scenes": []})";
        std::ofstream(_folder / "Scene.json") << R"({"name": "Scene", "objects": [
          {"id": 1, "name": "Depot"},
          {"id": 2, "name": "Harness", "components": [{"type": "DebugView"}],
           "children": [{"id": 3, "name": "Probe"}]}]})";
        runtime = engine::runtime::RuntimeBuilder(
                      {.assets = _folder.Path(), .dataPath = (_folder / "data").string()})
                      .Register(framework::RegisterTypes)
                      .Build();
    }

    // Declared before the runtime, so it is destroyed after it.
    depot::testing::TempFolder _folder{"depot-debug"};
    std::unique_ptr<engine::core::Runtime> runtime;
};

TEST_F(DebugViewTest, AMarkedObjectIsGoneBeforeTheFirstFrameIsShown) {
    runtime->GetSystem<engine::core::SceneManager>()->LoadScene(_folder / "Scene.json");
    runtime->Frame();
    // The unmarked object shows that the scene did load; without it, an empty scene would pass the
    // next check.
    EXPECT_NE(runtime->GetActiveScene().Find("Depot"), nullptr);
    EXPECT_EQ(runtime->GetActiveScene().Find("Harness"), nullptr);
}

}  // namespace
}  // namespace framework::api::debugs
