/*
 * Loads scenes from small projects on disk and checks build indices, asynchronous loading,
 * failures and listeners. A SceneManager reads build.json when it is built and puts the scenes it
 * loads into the shared Runtime. LoadScene acts at once, while LoadSceneAsync returns an operation
 * that a later call of Runtime::Frame carries out. Failed or refused loads leave the active scene
 * as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAsset.h"
#include "tests/engine/serial/SerialFixture.h"
#include "tests/support/TempFolder.h"

namespace engine::core {
namespace {

using serial::testing::DataDir;
using serial::testing::Mover;

// Runs an action in its Update.
class Caller : public Behaviour {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // The component is added before its action is assigned, and calling an empty std::function
        // would throw.
        if (onUpdate) {
            onUpdate();
        }
    }
};

class SceneManagerTest : public serial::testing::SerialFixture {
protected:
    SceneManager scenes{runtime, DataDir() + "/project", *reader};
    std::vector<std::string> journal;
};

TEST_F(SceneManagerTest, ReadsTheBuildList) {
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_EQ(scenes.ScenePath(1), "scenes/Second.json");
    // The index is -1 as long as no scene of the build list is active.
    EXPECT_EQ(scenes.GetActiveSceneBuildIndex(), -1);
    try {
        SceneManager missing(runtime, DataDir() + "/Resources", *reader);
        ADD_FAILURE() << "no error";
    } catch (const DataError& error) {
        EXPECT_EQ(error.what(),
                  DataDir() + "/Resources/build.json: cannot open: No such file or directory");
    }
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnALaterFrameAndKeepsPersistentObjects) {
    scenes.AddSceneLoadedListener([this](Scene& scene) {
        journal.push_back("loaded " + scene.GetName() + " " +
                          std::to_string(scene.GetBuildIndex()));
    });
    ASSERT_TRUE(scenes.LoadScene(0));
    ASSERT_EQ(runtime.GetActiveScene().GetName(), "First");
    // These handles can be tested after the scene change: the keeper's stays set, while that of
    // the object destroyed with its scene turns false.
    Ref<GameObject> keeper = runtime.GetActiveScene().Find("Keeper");
    Ref<GameObject> firstThing = runtime.GetActiveScene().Find("FirstThing");
    // This has to come before the load, which destroys what still belongs to the old scene.
    runtime.DontDestroyOnLoad(*keeper);

    std::shared_ptr<SceneLoadOperation> operation;
    Caller& caller = firstThing->AddComponent<Caller>();
    caller.onUpdate = [&] {
        // The update runs every frame, so this check keeps it from requesting a second load. The
        // operation lives outside the caller because the caller's object is destroyed by the load.
        if (!operation) {
            operation = scenes.LoadSceneAsync(scenes.GetActiveSceneBuildIndex() + 1);
            operation->OnCompleted([this] { journal.push_back("completed"); });
        }
    };
    runtime.Frame();
    ASSERT_TRUE(operation);
    // The request was made during this frame's update, so the switch waits for the next frame and
    // the rest of this one still sees the old scene.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(runtime.GetActiveScene().GetName(), "First");
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded First 0"}));

    runtime.Frame();
    EXPECT_TRUE(operation->IsDone());
    // Scene listeners run before the operation's own completion callback.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"loaded First 0", "loaded Second 1", "completed"}));
    EXPECT_EQ(scenes.GetActiveSceneBuildIndex(), 1);
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(firstThing);
    GameObject* secondThing = runtime.GetActiveScene().Find("SecondThing");
    ASSERT_NE(secondThing, nullptr);
    EXPECT_EQ(secondThing->GetComponent<Mover>()->speedAtAwake, 5.0f);
    EXPECT_TRUE(keeper->GetComponent<Mover>()->IsActiveAndEnabled());
}

// An asynchronous load reads its file ahead; one that cannot be used there fails at the load
// exactly as a load at once does, and a file that is too deep or not JSON changes no scene.
TEST_F(SceneManagerTest, AnAsyncLoadOfAnUnusableFileFailsAsALoadAtOnceDoes) {
    const depot::testing::TempFolder folder("scene-manager");
    std::ofstream(folder / "build.json") << R"({"scenes": ["Broken.json", "Deep.json"]})";
    std::ofstream(folder / "Broken.json") << R"({"name": "Broken", "objects": [)";
    std::ofstream(folder / "Deep.json") << std::string(300, '[') + std::string(300, ']');
    SceneManager project(runtime, folder.Path(), *reader);
    // The other manager shares the runtime, so this gives it a valid active scene that the failing
    // loads must leave alone.
    ASSERT_TRUE(scenes.LoadScene(0));
    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        std::string atOnce;
        try {
            project.LoadScene(index);
        } catch (const DataError& error) {
            atOnce = error.what();
        }
        // An empty text would mean that the direct load did not throw, leaving nothing to compare
        // with.
        ASSERT_NE(atOnce, "");
        // Even for an unusable file the request itself succeeds; the error comes out of the next
        // frame.
        ASSERT_NE(project.LoadSceneAsync(index), nullptr);
        try {
            runtime.Frame();
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            EXPECT_EQ(error.what(), atOnce);
        }
        EXPECT_EQ(runtime.GetActiveScene().GetName(), "First");
    }
}

TEST_F(SceneManagerTest, InvalidIndicesAreRefusedWithALogLine) {
    ASSERT_TRUE(scenes.LoadScene(0));
    // Capturing starts after the valid load, so the list compared below holds only errors from the
    // two refused calls.
    LogCapture log;
    EXPECT_FALSE(scenes.LoadScene(2));
    EXPECT_EQ(scenes.LoadSceneAsync(-1), nullptr);
    // A frame is run to show that the refused asynchronous request left nothing pending.
    runtime.Frame();
    EXPECT_EQ(runtime.GetActiveScene().GetName(), "First");
    EXPECT_EQ(
        log.Texts(LogLevel::Error),
        (std::vector<std::string>{"SceneManager: no scene with build index 2 (the build has 2)",
                                  "SceneManager: no scene with build index -1 (the build has 2)"}));
}

TEST_F(SceneManagerTest, ScenesOpenByFileWithTheirBuildIndexIfTheyHaveOne) {
    scenes.LoadScene(std::filesystem::path(DataDir() + "/project/extra/Outside.json"));
    EXPECT_EQ(runtime.GetActiveScene().GetName(), "Outside");
    EXPECT_EQ(scenes.GetActiveSceneBuildIndex(), -1);
    // The path contains "extra/..", yet it is recognised as the build list's scenes/Second.json
    // and gets index 1.
    scenes.LoadScene(std::filesystem::path(DataDir() + "/project/extra/../scenes/Second.json"));
    EXPECT_EQ(scenes.GetActiveSceneBuildIndex(), 1);
    EXPECT_THROW(scenes.LoadScene(std::filesystem::path(DataDir() + "/project/none.json")),
                 DataError);
    EXPECT_EQ(runtime.GetActiveScene().GetName(), "Second");  // untouched by the failure
}

TEST_F(SceneManagerTest, ListenersMayRemoveThemselvesWhileCalled) {
    int selfRemoving = 0;
    int staying = 0;
    ListenerId id = ListenerId::None;
    // The id is captured by reference because it is assigned only after the lambda has been
    // created; a copy would still hold None.
    id = scenes.AddSceneLoadedListener([&](Scene&) {
        ++selfRemoving;
        scenes.RemoveSceneLoadedListener(id);
    });
    scenes.AddSceneLoadedListener([&](Scene&) { ++staying; });
    scenes.LoadScene(0);
    scenes.LoadScene(1);
    EXPECT_EQ(selfRemoving, 1);
    // The second listener is called in both loads, so the removal during the first one did not
    // make it miss its turn.
    EXPECT_EQ(staying, 2);
}

}  // namespace
}  // namespace engine::core
