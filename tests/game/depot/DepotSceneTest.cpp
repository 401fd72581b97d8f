// The depot's components as a scene file gives them: every field key the scene uses, read
// without a warning, and the depot running from the file.

#include <string>

#include "engine/core/Log.h"
#include "tests/game/depot/DepotFixture.h"

namespace game::depot::testing {
namespace {

// Paths 10 units long; the bus, queue, passenger and spawner set every authored field.
constexpr const char* DepotScene = R"({"name": "Depot", "objects": [
  {"id": 1, "name": "Start", "components": [
    {"type": "BezierCurve", "id": 2, "fields": {"anchors": [[0, 0, 0], [10, 0, 0]]}},
    {"type": "PathView", "id": 3, "fields": {"pathCurve": 2, "pointsOnPath": [10, 6, 2]}}]},
  {"id": 4, "name": "Unload", "components": [
    {"type": "BezierCurve", "id": 5, "fields": {"points": [[0, 0, 2], [3, 0, 2], [7, 0, 2],
                                                             [10, 0, 2]], "isClosed": false}},
    {"type": "PathView", "id": 6, "fields": {"pathCurve": 5, "pointsOnPath": [10],
                                              "isBusy": false}}]},
  {"id": 7, "name": "Barrier"},
  {"id": 8, "name": "Spark", "components": [{"type": "ParticleSystem", "id": 9,
                                             "fields": {"playOnAwake": false}}]},
  {"id": 10, "name": "Brush", "components": [{"type": "Animator", "id": 11,
    "fields": {"controller": "Depot/BrushAnimator"}}]},
  {"id": 12, "name": "Controller", "components": [{"type": "PathControllerView", "id": 13,
    "fields": {"startPath": 3, "unloadPath": 6, "toWashRedPath": 3, "allBuses": [20],
               "redElevator": 7, "redElevator_2": 7, "redBrush": 10, "redBrush_2": 11,
               "redCrystal": 7, "redLiftTrigger": 7, "chargeParticle": 9, "inBarrier": 7,
               "toStartDelay": 4}}]},
  {"id": 19, "name": "RedBus", "components": [
    {"type": "Animator", "id": 21, "fields": {"controller": "Depot/BusAnimator"}},
    {"type": "BusView", "id": 20, "fields": {"pathController": 13, "speed": 6,
      "busColor": "RedBus", "additionalRotate": [0, 180, 0], "maxPassengersCount": 4,
      "currentPassengersCount": 2, "busAnimator": 21, "roof": 22, "crystal": 23,
      "charMaterial": null, "passengerMeshes": [], "facilitiesTriggers": [24]}}],
   "children": [{"id": 22, "name": "Roof"}, {"id": 23, "name": "Crystal"},
                {"id": 24, "name": "Seats"}]},
  {"id": 30, "name": "RedQueue", "components": [{"type": "PassengerManagerView", "id": 31,
    "fields": {"spawnPoint": 32, "toBusPoint": 33, "charactersParent": 30,
               "passengerTemplate": "Depot/Passenger", "maxPassengersCount": 2, "spawnDelay": 3,
               "color": "RedBus", "charMat": null, "queuePoints": [34, 35],
               "passengersMeshes": []}}],
   "children": [{"id": 32, "name": "Spawn"}, {"id": 33, "name": "ToBus"},
                {"id": 34, "name": "Place0"}, {"id": 35, "name": "Place1"}]},
  {"id": 40, "name": "Unloading", "components": [{"type": "PassengerOutSpawnerView", "id": 41,
    "fields": {"passengerParent": 40, "spawnPoint": 40, "awayPoints": [42], "spawnDelay": 0.5,
               "passengerTemplate": "Depot/Passenger"}}],
   "children": [{"id": 42, "name": "Away", "transform": {"position": [20, 0, 0]}, "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [1, 2, 1]}},
     {"type": "PassengerTriggerView", "id": 43, "fields": {"justDestroy": true}}]}]},
  {"id": 50, "name": "Driver", "components": [{"type": "PassengerView", "id": 51,
    "fields": {"meshRenderer": null, "destinationPoint": 33, "animator": null,
               "canMove": false, "color": "BlueBus", "isDriver": true}}]}]})";

// Adds nothing to the fixture but its own suite name. The scene is read into the fixture's active
// scene, where the root object and its context already stand.
class DepotSceneTest : public DepotFixture {};

// The file links objects by id, also forwards: the controller with id 13 lists bus 20, which is
// written after it. The checks therefore cover both plain values and references that can be
// resolved only when all objects exist. The second half runs the scene, to show that the values
// that were read also drive the depot.
TEST_F(DepotSceneTest, EveryAuthoredFieldIsReadAndTheDepotRunsFromTheFile) {
    // The capture has to exist before the scene is read, or warnings about unknown or unreadable
    // fields would be missed.
    engine::core::LogCapture log;
    engine::core::Scene& scene = runtime.GetActiveScene();
    runtime.GetSystem<engine::serial::SceneReader>()->ReadScene(
        nlohmann::ordered_json::parse(DepotScene), "Depot.json", scene);
    // The streamed text is evaluated just when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.Texts(engine::core::LogLevel::Warning).empty())
        << log.Texts(engine::core::LogLevel::Warning).front();

    // The objects are found by the names written in the JSON, so a rename there has to be repeated
    // here.
    auto& controller = *scene.Find("Controller")->GetComponent<PathControllerView>();
    auto& bus = *scene.Find("RedBus")->GetComponent<BusView>();
    auto& queue = *scene.Find("RedQueue")->GetComponent<PassengerManagerView>();
    auto& spawner = *scene.Find("Unloading")->GetComponent<PassengerOutSpawnerView>();
    auto& driver = *scene.Find("Driver")->GetComponent<PassengerView>();
    EXPECT_EQ(controller.startPath->pointsOnPath, (std::vector<float>{10, 6, 2}));
    // This curve is given by four control points where the start path uses anchors. They lie on
    // one line from x 0 to x 10, so the length must be 10, with a small margin for rounding.
    EXPECT_NEAR(controller.unloadPath->pathCurve->Path().Length(), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(controller.toStartDelay, 4.0f);
    ASSERT_EQ(controller.allBuses.size(), 1u);
    EXPECT_EQ(controller.allBuses[0], &bus);
    // The file gives redBrush as 10, the id of the object, and redBrush_2 as 11, the id of its
    // Animator. Both forms must lead to the same component.
    EXPECT_EQ(controller.redBrush_2, controller.redBrush);
    EXPECT_EQ(bus.busColor, facilities::FacilityModule::RedBus);
    EXPECT_EQ(bus.pathController, &controller);
    EXPECT_FLOAT_EQ(bus.additionalRotate.y, 180.0f);
    EXPECT_EQ(bus.maxPassengersCount, 4);
    // The bus starts with two of its four seats taken, which shows that a count is read from the
    // file and not reset on loading.
    EXPECT_EQ(bus.currentPassengersCount, 2);
    EXPECT_EQ(bus.facilitiesTriggers.size(), 1u);
    EXPECT_EQ(queue.color, facilities::FacilityModule::RedBus);
    EXPECT_EQ(queue.queuePoints.size(), 2u);
    ASSERT_TRUE(queue.passengerTemplate);
    EXPECT_EQ(spawner.awayPoints.size(), 1u);
    EXPECT_FLOAT_EQ(spawner.spawnDelay, 0.5f);
    EXPECT_TRUE(driver.isDriver);
    EXPECT_FALSE(driver.canMove);
    // The driver is blue while the bus and the queue are red, so a colour taken from the wrong
    // object would show.
    EXPECT_EQ(driver.color, facilities::FacilityModule::BlueBus);

    // Chosen to fall between two spawns. The first passenger comes at once and the next is due
    // after the spawnDelay of 3 s, so at 2.5 s one of the two places is taken. It is also shorter
    // than the toStartDelay of 4 s.
    Run(2.5);
    // The file sets no current path for the bus. It can have one only because the depot code put
    // it on the start path.
    EXPECT_EQ(bus.currentPath, controller.startPath);
    EXPECT_EQ(queue.currentPassengersCount, 1);
    EXPECT_TRUE(bus.roof->ActiveSelf());
    // The JSON does not switch Seats off, so an inactive trigger here is the work of the running
    // depot too.
    EXPECT_FALSE(bus.facilitiesTriggers[0]->ActiveSelf());
}

}  // namespace
}  // namespace game::depot::testing
