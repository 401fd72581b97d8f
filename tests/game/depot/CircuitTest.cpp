// A small depot run for ten minutes of game time: three buses, one per colour, with queues,
// walking passengers, boarding and removal volumes and the out-spawner. Every bus must come
// round again and again and none may get stuck.

#include <map>
#include <string>
#include <vector>

#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "game/depot/DepotStateReport.h"
#include "game/depot/PassengerTriggerView.h"
#include "tests/game/depot/DepotFixture.h"

namespace game::depot::testing {
namespace {

using engine::core::Ref;
using engine::core::Transform;

// Lays the depot out in world units for one long run. Each queue keeps to its own x, so the three
// lines of passengers do not cross, while the unload door and the two removal volumes stand apart
// at x 20 and x 30.
class CircuitTest : public DepotFixture {
protected:
    Ref<Transform> Point(const std::string& name, const Vector3& at) {
        GameObject& object = MakeObject(name);
        object.GetTransform().SetPosition(at);
        return &object.GetTransform();
    }

    void Volume(const std::string& name, const Vector3& at, bool justDestroy) {
        GameObject& object = MakeObject(name);
        object.GetTransform().SetPosition(at);
        auto& box = object.AddComponent<engine::physics::BoxCollider>();
        box.SetSize({1.5f, 2.0f, 1.5f});
        box.SetIsTrigger(true);
        object.AddComponent<PassengerTriggerView>().justDestroy = justDestroy;
    }

    // The line runs along Z: passengers appear at z 36, wait at 34, 33 and 32, and are called to z
    // 28. The number of places has to match maxPassengersCount, as each waiting passenger gets the
    // place of its index.
    void MakeQueue(facilities::FacilityModule color, float x) {
        GameObject& object = MakeObject(std::string(engine::serial::EnumName(color)) + "Queue");
        auto& queue = object.AddComponent<PassengerManagerView>();
        queue.color = color;
        queue.maxPassengersCount = 3;
        queue.spawnDelay = 1.0f;
        queue.passengerTemplate = resources->Load<engine::serial::Template>("Depot/Passenger");
        queue.spawnPoint = Point("Spawn", {x, 0, 36});
        queue.toBusPoint = Point("ToBus", {x, 0, 28});
        queue.charactersParent = Point("Characters", {x, 0, 36});
        for (int i = 0; i < 3; ++i) {
            queue.queuePoints.push_back(Point("Place", {x, 0, 34.0f - i}));
        }
        queue.passengersMeshes = {MakeMesh()};
        // The volume stands on toBusPoint, so a called passenger enters it just by walking to its
        // destination.
        Volume("Boarding", {x, 1, 28}, false);
    }
};

TEST_F(CircuitTest, EveryBusComesRoundAgainAndAgain) {
    // The mesh is built before any passenger can spawn, because their agents need it to walk. If
    // Build fails, the test stops here and not after ten minutes of standing still.
    MakeObject("Floor").AddComponent<engine::nav::NavMeshSurface>().SetSize({80.0f, 80.0f});
    ASSERT_TRUE(navigation->Build());
    PathControllerView& controller = MakeController();
    const std::vector<std::string> names = {"RedBus", "BlueBus", "YellowBus"};
    controller.allBuses = {
        &MakeBus(controller, names[0], facilities::FacilityModule::RedBus, 3, 8.0f),
        &MakeBus(controller, names[1], facilities::FacilityModule::BlueBus, 3, 8.0f),
        &MakeBus(controller, names[2], facilities::FacilityModule::YellowBus, 3, 8.0f)};
    MakeQueue(facilities::FacilityModule::RedBus, -10.0f);
    MakeQueue(facilities::FacilityModule::BlueBus, 0.0f);
    MakeQueue(facilities::FacilityModule::YellowBus, 10.0f);
    GameObject& spawnerObject = MakeObject("OutSpawner");
    auto& spawner = spawnerObject.AddComponent<PassengerOutSpawnerView>();
    spawner.spawnDelay = 1.0f;
    spawner.passengerTemplate = resources->Load<engine::serial::Template>("Depot/Passenger");
    spawner.passengerParent = Point("Out", {20, 0, 0});
    spawner.spawnPoint = Point("Door", {20, 0, 0});
    // The away points share x and z with the two removal volumes below, so passengers who got out
    // are removed on arrival and do not pile up during the run.
    spawner.awayPoints = {Point("AwayA", {30, 0, 6}), Point("AwayB", {30, 0, -6})};
    Volume("RemoveA", {30, 1, 6}, true);
    Volume("RemoveB", {30, 1, -6}, true);

    constexpr double Minutes = 10.0;
    // 600 seconds at 1/64 s a step is 38400 frames.
    Run(Minutes * 60.0);

    std::map<std::string, std::vector<double>> starts;
    for (const auto& event : Events("bus-step")) {
        if (event["step"] == "AtStart") {
            starts[event["bus"]].push_back(event["t"]);
        }
    }
    for (const std::string& name : names) {
        // Indexing the map adds an empty list for a bus that logged no start, so such a bus fails
        // the count below under its own name.
        const std::vector<double>& times = starts[name];
        ASSERT_GE(times.size(), 5u) << name;
        for (size_t i = 1; i < times.size(); ++i) {
            EXPECT_LT(times[i] - times[i - 1], 120.0) << name << " round " << i;
        }
        // The gaps above cannot show a bus that stopped for good after its last start. This can:
        // the last start has to fall after 480 s.
        EXPECT_GT(times.back(), Minutes * 60.0 - 120.0) << name;
    }
    // Everyone who boarded had been spawned, and got out again at the unload point.
    const size_t spawned = Events("passenger-spawned").size();
    const size_t boarded = Events("passenger-boarded").size();
    const size_t out = Events("passenger-out").size();
    EXPECT_LE(boarded, spawned);
    // Three buses, at least five rounds each, three seats: 45 boardings.
    EXPECT_GE(boarded, 3u * 5u * 3u);
    EXPECT_LE(out, boarded);
    // At the end up to three full buses may still be under way, so as many as 9 riders can have
    // boarded without having got out.
    EXPECT_GE(out + 3u * 3u, boarded);

    const auto buses = DepotStateReport::Buses(runtime.GetActiveScene());
    ASSERT_EQ(buses.size(), 3u);
    EXPECT_EQ(buses[0]["capacity"], 3);
    const auto queues = DepotStateReport::Queues(runtime.GetActiveScene());
    EXPECT_TRUE(queues.contains("YellowBus"));
    const auto locks = DepotStateReport::Locks(runtime.GetActiveScene());
    EXPECT_TRUE(locks["unloadPath"].is_boolean());
    // Twenty is also the number of paths that MakeController makes.
    EXPECT_EQ(locks.size(), 20u);
}

}  // namespace
}  // namespace game::depot::testing
