/*
 * Times a navigation mesh build over a generated floor of obstacles, and the frames of a runtime
 * in which 500 agents walk across that floor. Both benchmarks add the navigation system, lay out
 * the floor and then build. The agent run goes on to place its agents, hand out destinations and
 * let some frames pass before it starts to measure. The random generators have fixed seeds, so
 * each run starts from the same layout.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace {

using engine::math::Vector3;
using engine::nav::NavigationSystem;

// A 100 x 100 m depot floor with 50 bays, kiosks and walls: boxes from 2 to 8 m on a side,
// some of them turned.
void DepotFloor(engine::core::Runtime& runtime) {
    engine::core::GameObject& floor = runtime.CreateGameObject("Floor");
    floor.AddComponent<engine::nav::NavMeshSurface>().SetSize({100.0f, 100.0f});
    std::mt19937 random(3);
    // Centres stay within 42 of the origin on each axis. A box 8 m square reaches at most about
    // 5.7 m from its centre when turned, so none passes 50.
    std::uniform_real_distribution<float> place(-42.0f, 42.0f);
    std::uniform_real_distribution<float> extent(2.0f, 8.0f);
    std::uniform_real_distribution<float> turn(0.0f, 90.0f);
    for (int i = 0; i < 50; ++i) {
        engine::core::GameObject& box = runtime.CreateGameObject("Obstacle");
        box.GetTransform().SetPosition({place(random), 1.5f, place(random)});
        // Every fourth box is turned, 13 of the 50. The others draw nothing from turn, so changing
        // this condition also shifts the random numbers of all later boxes.
        box.GetTransform().SetEulerAngles({0.0f, i % 4 == 0 ? turn(random) : 0.0f, 0.0f});
        box.AddComponent<engine::nav::NavMeshObstacle>().SetSize(
            {extent(random), 3.0f, extent(random)});
    }
}

void BM_BuildDepotNavMesh(benchmark::State& state) {
    engine::core::Runtime runtime;
    NavigationSystem& nav =
        runtime.AddSystem(std::make_unique<NavigationSystem>(runtime.GetTime()));
    DepotFloor(runtime);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nav.Build());
    }
    // Without a mesh the counter reads 0 instead of following a null pointer.
    state.counters["polygons"] = nav.GetNavMesh() ? nav.GetNavMesh()->PolygonCount() : 0;
}
BENCHMARK(BM_BuildDepotNavMesh)->Unit(benchmark::kMillisecond);

// 500 agents walking between random points of the depot; each step is one crowd update and
// the write-back to the transforms. Arrived agents get a new destination outside the timing.
void BM_StepFiveHundredAgents(benchmark::State& state) {
    engine::core::Runtime runtime;
    runtime.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
    NavigationSystem& nav =
        runtime.AddSystem(std::make_unique<NavigationSystem>(runtime.GetTime()));
    DepotFloor(runtime);
    nav.Build();
    std::mt19937 random(5);
    // A random point can land inside an obstacle, which is why sendOn asks whether an agent is on
    // the mesh.
    std::uniform_real_distribution<float> place(-48.0f, 48.0f);
    std::vector<engine::nav::NavMeshAgent*> agents;
    for (int i = 0; i < 500; ++i) {
        engine::core::GameObject& object = runtime.CreateGameObject("Passenger");
        object.GetTransform().SetPosition({place(random), 0.0f, place(random)});
        agents.push_back(&object.AddComponent<engine::nav::NavMeshAgent>());
    }
    auto sendOn = [&] {
        for (engine::nav::NavMeshAgent* agent : agents) {
            // Only idle agents get a destination. The pending test keeps a request that is still
            // being worked on from being replaced.
            if (agent->IsOnNavMesh() && !agent->HasPath() && !agent->PathPending()) {
                agent->SetDestination({place(random), 0.0f, place(random)});
            }
        }
    };
    sendOn();
    for (int i = 0; i < 120; ++i) {
        runtime.Frame();  // paths found and everyone under way
    }
    const uint64_t before = engine::core::AllocationCounter::Count();
    size_t frames = 0;
    for (auto _ : state) {
        runtime.Frame();
        // An agent that arrives between these calls stands idle until the next one, up to 59
        // frames later.
        if (++frames % 60 == 0) {
            state.PauseTiming();
            sendOn();
            state.ResumeTiming();
        }
    }
    state.counters["agents"] = static_cast<double>(nav.ActiveAgentCount());
    // Pausing stops the clock but not this count, so allocations made in sendOn are part of the
    // average.
    state.counters["allocs_per_frame"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepFiveHundredAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
