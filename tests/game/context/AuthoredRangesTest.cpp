// Authored values of the framework's and the game's components outside the ranges their fields
// declare are refused at load, naming the file, the object, the component and the field.

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/SceneReader.h"
#include "game/RegisterTypes.h"
#include "tests/support/TempFolder.h"

namespace game::context {
namespace {

// Reads a scene of one object with one component for each row of a table, where a single field has
// a value outside its range, and compares the complete text of the exception. One runtime serves
// all the rows, and each begins with a new active scene, so nothing from a refused scene is
// carried over.
TEST(AuthoredRangesTest, SpeedsAndDelaysOutsideTheirRangesAreRefused) {
    // fields is a JSON object pasted into the scene text, and message is the end of the expected
    // error, after the component's name.
    struct Case {
        const char* component;
        const char* fields;
        const char* message;
    };
    // Zero is enough to break a range that starts above 0, while a range that includes 0 needs a
    // negative value or, like emojiChance at 150, one beyond its upper end.
    const Case cases[] = {
        {"BusView", R"({"speed": 0})",
         R"(field "speed": expected a number above 0 and at most 100)"},
        {"PositionCameraController", R"({"_moveSpeed": 0})",
         R"(field "_moveSpeed": expected a number above 0 and at most 1000)"},
        {"ZoomCameraController", R"({"_zoomSpeed": -20})",
         R"(field "_zoomSpeed": expected a number above 0 and at most 1000)"},
        {"FacilityEnvMatControlView", R"({"alphaChangeSpeed": 0})",
         R"(field "alphaChangeSpeed": expected a number above 0 and at most 10000)"},
        {"PathControllerView", R"({"toStartDelay": -1})",
         R"(field "toStartDelay": expected a number from 0 to 3600)"},
        {"PassengerManagerView", R"({"spawnDelay": -0.5})",
         R"(field "spawnDelay": expected a number from 0 to 3600)"},
        {"PassengerOutSpawnerView", R"({"spawnDelay": -3})",
         R"(field "spawnDelay": expected a number from 0 to 3600)"},
        {"ShadingUI", R"({"_clickDelaySec": -1})",
         R"(field "_clickDelaySec": expected a number from 0 to 3600)"},
        {"AgentTaskPosition", R"({"waitTime": -1})",
         R"(field "waitTime": expected a number from 0 to 3600)"},
        {"AgentTaskPosition", R"({"emojiChance": 150})",
         R"(field "emojiChance": expected a number from 0 to 100)"},
        {"AgentDoJump", R"({"jumpTime": 0})",
         R"(field "jumpTime": expected a number above 0 and at most 60)"},
    };
    ::depot::testing::TempFolder temp("depot-ranges");
    // Declared after the temporary folder, so it is destroyed first, while its data folder still
    // exists.
    std::unique_ptr<engine::core::Runtime> runtime =
        engine::runtime::RuntimeBuilder(
            {.assets = std::filesystem::path(DEPOT_SOURCE_DIR) / "assets",
             .dataPath = (temp / "data").string()})
            .Register(game::RegisterTypes)
            .Build();
    auto& reader = *runtime->GetSystem<engine::serial::SceneReader>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        try {
            engine::core::Scene& scene = runtime->ReplaceActiveScene("Bad", "test.json", -1);
            reader.ReadScene(
                nlohmann::ordered_json::parse(
                    std::string(R"({"name": "Bad", "objects": [{"id": 1, "name": "Thing",
                 "components": [{"type": ")") +
                    c.component + R"(", "id": 2, "fields": )" + c.fields + "}]}]}"),
                "test.json", scene);
            // Reached only when the scene loads without an exception; the failure is recorded and
            // the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            // For the first row this is: test.json: object "Thing": component "BusView": field
            // "speed": expected a number above 0 and at most 100. An exception for any other
            // reason fails the comparison.
            EXPECT_EQ(error.what(), std::string("test.json: object \"Thing\": component \"") +
                                        c.component + "\": " + c.message);
        }
    }
}

}  // namespace
}  // namespace game::context
