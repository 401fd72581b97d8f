// The physics and navigation components as scene files give them, and back out again.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"
#include "engine/serial/SceneWriter.h"
#include "tests/support/TempFolder.h"

namespace engine::runtime {
namespace {

using engine::math::Vector2;
using engine::math::Vector3;
using Json = nlohmann::ordered_json;

// Every field differs from its default, so a field that is not read keeps a wrong value.
constexpr const char* SimulationScene = R"({"name": "Fields", "objects": [
  {"id": 1, "name": "Floor", "components": [
    {"type": "NavMeshSurface", "id": 2, "fields": {"center": [1, 0, 2], "size": [30, 12]}},
    {"type": "NavMeshSettings", "id": 3, "fields": {"agentRadius": 0.3, "agentHeight": 1.4,
      "agentMaxClimb": 0.25, "agentMaxSlope": 30}}]},
  {"id": 4, "name": "Crate", "components": [
    {"type": "NavMeshObstacle", "id": 5, "fields": {"center": [0, 0.5, 0], "size": [2, 1, 3]}},
    {"type": "BoxCollider", "id": 6, "fields": {"center": [0, 0.5, 0], "isTrigger": true,
      "size": [2, 1, 3]}}]},
  {"id": 7, "name": "Ball", "components": [
    {"type": "SphereCollider", "id": 8, "fields": {"center": [0, 1, 0], "isTrigger": false,
      "radius": 1.5}}]},
  {"id": 9, "name": "Walker", "components": [
    {"type": "CapsuleCollider", "id": 10, "fields": {"center": [0, 0.7, 0], "isTrigger": true,
      "radius": 0.25, "height": 1.4, "direction": "Z"}},
    {"type": "NavMeshAgent", "id": 11, "fields": {"speed": 2.5, "acceleration": 6,
      "angularSpeed": 360, "stoppingDistance": 0.2, "radius": 0.3, "height": 1.4}}]}]})";

// The shipped assets' runtime, reading scenes that are not in its build list.
class SimulationFieldsTest : public ::testing::Test {
protected:
    // Parses a scene text and loads it as the active scene. Each call replaces the scene before
    // it, so a reference from an earlier call should not be used afterwards. Errors from the
    // reader pass through to the caller, and several tests below depend on that.
    engine::core::Scene& Read(const std::string& text) {
        engine::core::Scene& scene = runtime->ReplaceActiveScene("Fields", "test.json", -1);
        // The name given here opens the reader's error messages, which is why the expected texts
        // below begin with "test.json: ".
        reader.ReadScene(Json::parse(text), "test.json", scene);
        return scene;
    }

    // Fetches a component by the name of its object, which has to exist in the scene.
    template <class T>
    T& Find(engine::core::Scene& scene, const char* object) {
        T* found = scene.Find(object)->GetComponent<T>();
        // An ASSERT macro cannot be used here, because it returns without a value and this
        // function returns a reference. The message names the object that lacks the component.
        EXPECT_NE(found, nullptr) << object;
        return *found;
    }

    ::depot::testing::TempFolder _temp{"depot-fields"};
    // Declared after _temp because its initialiser uses that folder. Members are destroyed in
    // reverse order, so the runtime is gone before the folder is removed.
    std::unique_ptr<engine::core::Runtime> runtime =
        engine::runtime::RuntimeBuilder(
            {.assets = std::filesystem::path(DEPOT_SOURCE_DIR) / "assets",
             .dataPath = (_temp / "data").string()})
            .Build();
    // These three references point to systems the runtime owns, so they must stay below it and are
    // valid only as long as it lives.
    engine::serial::ComponentRegistry& registry =
        *runtime->GetSystem<engine::serial::ComponentRegistry>();
    engine::core::Resources& resources = *runtime->GetSystem<engine::core::Resources>();
    engine::serial::SceneReader& reader = *runtime->GetSystem<engine::serial::SceneReader>();
};

TEST_F(SimulationFieldsTest, EveryFieldIsReadIntoItsComponent) {
    // One scene holds all the components, and each check below repeats a number from its text. A
    // new field should be added both to the scene and to these checks.
    engine::core::Scene& scene = Read(SimulationScene);

    const auto& surface = Find<engine::nav::NavMeshSurface>(scene, "Floor");
    EXPECT_EQ(surface.GetCenter(), Vector3(1, 0, 2));
    EXPECT_EQ(surface.GetSize(), Vector2(30, 12));
    // The settings are asked for by scene and not by object, the way the last but one group of
    // tests needs them too: Find picks the component that counts for the whole scene.
    const auto settings = engine::nav::NavMeshSettings::Find(scene);
    EXPECT_FLOAT_EQ(settings.agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(settings.agentHeight, 1.4f);
    EXPECT_FLOAT_EQ(settings.agentMaxClimb, 0.25f);
    EXPECT_FLOAT_EQ(settings.agentMaxSlope, 30.0f);

    const auto& obstacle = Find<engine::nav::NavMeshObstacle>(scene, "Crate");
    EXPECT_EQ(obstacle.GetCenter(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(obstacle.GetSize(), Vector3(2, 1, 3));
    // The obstacle and the box collider sit on the same object with equal centre and size, so each
    // is fetched by its own type.
    const auto& box = Find<engine::physics::BoxCollider>(scene, "Crate");
    EXPECT_EQ(box.GetCenter(), Vector3(0, 0.5f, 0));
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_EQ(box.GetSize(), Vector3(2, 1, 3));

    const auto& sphere = Find<engine::physics::SphereCollider>(scene, "Ball");
    EXPECT_EQ(sphere.GetCenter(), Vector3(0, 1, 0));
    EXPECT_FALSE(sphere.IsTrigger());
    EXPECT_FLOAT_EQ(sphere.GetRadius(), 1.5f);

    const auto& capsule = Find<engine::physics::CapsuleCollider>(scene, "Walker");
    EXPECT_EQ(capsule.GetCenter(), Vector3(0, 0.7f, 0));
    EXPECT_TRUE(capsule.IsTrigger());
    EXPECT_FLOAT_EQ(capsule.GetRadius(), 0.25f);
    EXPECT_FLOAT_EQ(capsule.GetHeight(), 1.4f);
    // The file gives the direction as the text "Z", which the reader turns into the enum value.
    EXPECT_EQ(capsule.GetDirection(), engine::physics::CapsuleCollider::Direction::Z);

    const auto& agent = Find<engine::nav::NavMeshAgent>(scene, "Walker");
    EXPECT_FLOAT_EQ(agent.GetSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(agent.GetAcceleration(), 6.0f);
    EXPECT_FLOAT_EQ(agent.GetAngularSpeed(), 360.0f);
    EXPECT_FLOAT_EQ(agent.GetStoppingDistance(), 0.2f);
    EXPECT_FLOAT_EQ(agent.GetRadius(), 0.3f);
    EXPECT_FLOAT_EQ(agent.GetHeight(), 1.4f);
}

// Reads the scene, writes it again and compares the result with the authored text. Objects and
// components are matched by position, so the writer also has to keep their order. Ids and object
// names are not compared.
TEST_F(SimulationFieldsTest, WrittenFieldsAreTheAuthoredOnes) {
    engine::core::Scene& scene = Read(SimulationScene);
    const Json written = engine::serial::SceneWriter(registry, &resources).WriteScene(scene);
    const Json authored = Json::parse(SimulationScene);
    // Fatal, as the loops below use the authored sizes to index into the written arrays.
    ASSERT_EQ(written["objects"].size(), authored["objects"].size());
    for (size_t o = 0; o < authored["objects"].size(); ++o) {
        const Json& want = authored["objects"][o]["components"];
        const Json& got = written["objects"][o]["components"];
        ASSERT_EQ(got.size(), want.size()) << authored["objects"][o]["name"];
        for (size_t c = 0; c < want.size(); ++c) {
            EXPECT_EQ(got[c]["type"], want[c]["type"]);
            // Goes through the authored fields only, so the writer may add further ones without
            // failing the test.
            for (const auto& [field, value] : want[c]["fields"].items()) {
                // Fatal because operator[] on a const JSON object requires the key to be there.
                ASSERT_TRUE(got[c]["fields"].contains(field)) << want[c]["type"] << "." << field;
                // Floats go through single precision.
                if (value.is_array()) {
                    for (size_t i = 0; i < value.size(); ++i) {
                        // An authored 0.7 comes back as about 0.69999999, since float holds the
                        // nearest value it can. The tolerance of 1e-6 accepts that but would still
                        // show a wrong digit in the values used here.
                        EXPECT_NEAR(got[c]["fields"][field][i].get<double>(),
                                    value[i].get<double>(), 1e-6)
                            << want[c]["type"] << "." << field;
                    }
                } else if (value.is_number()) {
                    EXPECT_NEAR(got[c]["fields"][field].get<double>(), value.get<double>(), 1e-6)
                        << want[c]["type"] << "." << field;
                } else {
                    // What is left are booleans and the direction text, which have to match
                    // exactly.
                    EXPECT_EQ(got[c]["fields"][field], value) << want[c]["type"] << "." << field;
                }
            }
        }
    }
}

TEST_F(SimulationFieldsTest, TheFirstNavMeshSettingsInFileOrderWins) {
    // The first lies under an inactive object in the second root: depth first within a root,
    // roots in order, inactive objects included.
    engine::core::Scene& scene = Read(R"({"name": "Two", "objects": [
      {"id": 1, "name": "Floor", "components": [{"type": "NavMeshSurface", "id": 2}]},
      {"id": 3, "name": "Yard", "children": [
        {"id": 4, "name": "Hidden", "active": false, "components": [
          {"type": "NavMeshSettings", "id": 5, "fields": {"agentRadius": 0.2}}]}],
       "components": []},
      {"id": 6, "name": "Later", "components": [
        {"type": "NavMeshSettings", "id": 7, "fields": {"agentRadius": 0.9}}]}]})");
    // Floor has no settings, then Yard is searched down to its child Hidden, which gives 0.2. The
    // 0.9 on Later comes third among the roots and is never used.
    EXPECT_FLOAT_EQ(engine::nav::NavMeshSettings::Find(scene).agentRadius, 0.2f);

    // A scene without a settings component is no error: Find falls back to the defaults of
    // NavMeshBuildSettings. The object has only an id, so this also shows that a name and
    // components can be left out.
    engine::core::Scene& none = Read(R"({"name": "None", "objects": [{"id": 1}]})");
    EXPECT_FLOAT_EQ(engine::nav::NavMeshSettings::Find(none).agentRadius,
                    engine::nav::NavMeshBuildSettings{}.agentRadius);
}

TEST_F(SimulationFieldsTest, AnUnknownCapsuleDirectionNamesTheField) {
    try {
        Read(R"({"name": "Bad", "objects": [{"id": 1, "name": "Walker", "components": [
          {"type": "CapsuleCollider", "id": 2, "fields": {"direction": "W"}}]}]})");
        FAIL() << "no error";
    } catch (const std::exception& error) {
        // Only the field's name is looked for, so the rest of the message is free to change.
        EXPECT_NE(std::string(error.what()).find("field \"direction\""), std::string::npos)
            << error.what();
    }
}

// Each case puts one component with out-of-range fields on an object and expects reading to stop
// with an exact message. The wording tells the kind of limit: "above 0" shuts out zero itself,
// while "from 0" lets it in.
TEST_F(SimulationFieldsTest, AuthoredValuesBeyondWhatTheSimulationCanRunAreRefused) {
    struct Case {
        const char* component;
        const char* fields;
        const char* message;
    };
    // In the fourth case both particle values are too large, yet the message names only
    // rateOverTime: reading stops at the first field refused, and that one is checked before
    // maxParticles. The fifth case leaves the rate out to reach the other limit. In the last case
    // the path names the entry of the list, counted from 0.
    const Case cases[] = {
        {"NavMeshSettings", R"({"agentRadius": 1e9})",
         R"(field "agentRadius": expected a number above 0 and at most 10)"},
        {"NavMeshSettings", R"({"agentHeight": 0})",
         R"(field "agentHeight": expected a number above 0 and at most 100)"},
        {"NavMeshAgent", R"({"radius": 1e9})",
         R"(field "radius": expected a number above 0 and at most 10)"},
        {"ParticleSystem", R"({"maxParticles": 100000000, "rateOverTime": 1e30})",
         R"(field "rateOverTime": expected a number from 0 to 100000)"},
        {"ParticleSystem", R"({"maxParticles": 100000000})",
         R"(field "maxParticles": expected a number from 0 to 10000)"},
        {"ParticleSystem", R"({"bursts": [{"time": 0, "count": 100000000}]})",
         R"(field "bursts[0].count": expected a number from 0 to 10000)"},
    };
    for (const Case& c : cases) {
        // The component alone would not tell the cases apart, as several share one, so the trace
        // shows the fields.
        SCOPED_TRACE(c.fields);
        try {
            // Puts the case into a complete scene, for example {"type": "NavMeshSettings", "id":
            // 2, "fields": {"agentHeight": 0}}. The closing text ends the component, its list, the
            // object, its list and the scene, in that order.
            Read(std::string(R"({"name": "Bad", "objects": [{"id": 1, "name": "Thing",
                 "components": [{"type": ")") +
                 c.component + R"(", "id": 2, "fields": )" + c.fields + "}]}]}");
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            // The message leads from the outside in: file, object, component, then field. One side
            // is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(error.what(), std::string("test.json: object \"Thing\": component \"") +
                                        c.component + "\": " + c.message);
        }
    }
}

TEST_F(SimulationFieldsTest, SpeedsScalesAndFieldsOfViewOutsideTheirRangesAreRefused) {
    struct Case {
        const char* component;
        const char* fields;
        const char* message;
    };
    // 1e39 is beyond the largest float, about 3.4e38, and is refused before any range is looked
    // at. A value such as 1e9 fits into a float and gets the message with the range instead.
    const Case cases[] = {
        {"Camera", R"({"fieldOfView": 1e39})",
         R"(field "fieldOfView": the number is too large for a float)"},
        {"Camera", R"({"fieldOfView": 0})",
         R"(field "fieldOfView": expected a number above 0 and at most 179)"},
        {"NavMeshAgent", R"({"speed": -1})",
         R"(field "speed": expected a number above 0 and at most 100)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        try {
            Read(std::string(R"({"name": "Bad", "objects": [{"id": 1, "name": "Thing",
                 "components": [{"type": ")") +
                 c.component + R"(", "id": 2, "fields": )" + c.fields + "}]}]}");
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), std::string("test.json: object \"Thing\": component \"") +
                                        c.component + "\": " + c.message);
        }
    }
    // The scale belongs to the object and not to a component, so it needs its own scene text, and
    // its message goes from the object straight to the field. One zero axis, here y, is enough to
    // be refused.
    try {
        Read(R"({"objects": [{"name": "Flat", "transform": {"scale": [1, 0, 1]}}]})");
        ADD_FAILURE() << "no error for a zero scale";
    } catch (const std::exception& error) {
        // Both sides are C strings here, so STREQ is needed to compare the text.
        EXPECT_STREQ(error.what(), "test.json: object \"Flat\": field \"transform.scale\": "
                                   "expected no zero in [x, y, z]");
    }
}

}  // namespace
}  // namespace engine::runtime
