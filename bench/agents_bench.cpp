// Agents living out their task lists on a navigation mesh:
//
//   TwoHundredAgents  one frame of 200 agents in two lists of parallel tasks over a 100 x 100 m
//                     floor with 50 obstacles: their routines (choosing, claiming, arriving,
//                     staying 0.5 to 1.5 s), the crowd step that walks them and the write-back
//                     to their transforms; "allocs_per_frame" counts the heap allocations.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "game/RegisterTypes.h"
#include "game/agents/AgentTask.h"
#include "game/agents/AgentTaskList.h"
#include "game/agents/AgentTaskPosition.h"
#include "game/agents/AgentView.h"
#include "ioc/Context.h"
#include "ioc/ContextView.h"
#include "ioc/SceneContextRoot.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::core::GameObject;
using engine::math::Vector3;
using game::agents::AgentTask;
using game::agents::AgentTaskList;
using game::agents::AgentTaskPosition;
using game::agents::AgentView;

// Four tasks of 80 positions make 320 places, 160 for each of the two lists; the 200 agents start
// with 100 on each list.
constexpr int Agents = 200;
constexpr int Tasks = 4;
constexpr int PositionsPerTask = 80;

// The context the agents' views register with, as a game scene's root gives one.
class BenchRoot final : public ioc::ContextView {
protected:
    // The root is created before the agents, so the context is there by the time their views
    // register.
    void Awake() override {
        SetContext(ioc::Context::Create<ioc::Context>(
            ioc::ContextStartup::AutoLaunch,
            std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
    }
};

// Box centres lie at most 42 m out and sides are at most 6 m, so a box reaches no further than 45
// m, inside the floor's edge at 50 m. A height of 3 m centred at 1.5 m stands it on the ground.
void Floor(engine::core::Runtime& runtime, std::mt19937& random) {
    runtime.CreateGameObject("Floor").AddComponent<engine::nav::NavMeshSurface>().SetSize(
        {100.0f, 100.0f});
    std::uniform_real_distribution<float> place(-42.0f, 42.0f);
    std::uniform_real_distribution<float> extent(2.0f, 6.0f);
    for (int i = 0; i < 50; ++i) {
        GameObject& box = runtime.CreateGameObject("Obstacle");
        // Braces evaluate their elements from left to right, so x is drawn before z and the same
        // seed gives the same layout; plain call arguments would leave that order open.
        box.GetTransform().SetPosition({place(random), 1.5f, place(random)});
        box.AddComponent<engine::nav::NavMeshObstacle>().SetSize(
            {extent(random), 3.0f, extent(random)});
    }
}

// Two lists that hand the agents on to each other, each of two parallel tasks; positions lie
// anywhere on the floor, so walks are of all lengths.
std::vector<AgentTaskList*> Routines(engine::core::Runtime& runtime, std::mt19937& random) {
    std::uniform_real_distribution<float> place(-48.0f, 48.0f);
    std::vector<AgentTask*> tasks;
    for (int t = 0; t < Tasks; ++t) {
        auto& task = runtime.CreateGameObject("Task" + std::to_string(t)).AddComponent<AgentTask>();
        task.pointsVisitLimit = 2;
        for (int p = 0; p < PositionsPerTask; ++p) {
            GameObject& object = runtime.CreateGameObject("Position");
            object.GetTransform().SetPosition({place(random), 0.0f, place(random)});
            auto& position = object.AddComponent<AgentTaskPosition>();
            position.waitTime = 0.5f;
            position.waitTimeRange = 1.0f;
            task.taskPositions.emplace_back(&position);
        }
        tasks.push_back(&task);
    }
    std::vector<AgentTaskList*> lists;
    for (int l = 0; l < 2; ++l) {
        GameObject& object = runtime.CreateGameObject("List" + std::to_string(l));
        // Inactive while it is put together, so that the list has its tasks before it wakes.
        object.SetActive(false);
        auto& list = object.AddComponent<AgentTaskList>();
        // List 0 takes tasks 0 and 1, list 1 takes tasks 2 and 3; no task is shared.
        list.tasks = {tasks[2 * l], tasks[2 * l + 1]};
        object.SetActive(true);
        lists.push_back(&list);
    }
    // Linked after the loop because each list needs the other's address. The two form a ring, so
    // agents do not run out of lists however many frames the benchmark runs.
    lists[0]->nextTaskLists = {lists[1]};
    lists[1]->nextTaskLists = {lists[0]};
    lists[0]->reservedTaskList = lists[0];
    lists[1]->reservedTaskList = lists[1];
    return lists;
}

void TwoHundredAgents(benchmark::State& state) {
    // Declared before the runtime and so destroyed after it: the data folder outlives everything
    // that may use it.
    depot::testing::TempFolder data("depot-agents-bench");
    // The fixed step and the fixed seeds, here and for the layout below, keep the simulated work
    // alike from run to run whatever the speed of the machine.
    auto runtime =
        engine::runtime::RuntimeBuilder({.assets = std::string(DEPOT_SOURCE_DIR) + "/assets",
                                         .dataPath = (data / "data").string(),
                                         .fixedStep = 1.0f / 60.0f,
                                         .seed = 9})
            .Register(game::RegisterTypes)
            .Build();
    runtime->CreateGameObject("Root").AddComponent<BenchRoot>();
    std::mt19937 random(4);
    // One generator serves the floor, the routines and the agents in turn, so changing the order
    // of these calls or the number of draws in one of them moves everything placed afterwards and
    // makes results incomparable with earlier ones.
    Floor(*runtime, random);
    const std::vector<AgentTaskList*> lists = Routines(*runtime, random);
    std::uniform_real_distribution<float> place(-45.0f, 45.0f);
    for (int i = 0; i < Agents; ++i) {
        GameObject& object = runtime->CreateGameObject("Agent");
        // Activated only once its position, navigation agent and task list are set, so the view
        // does not start without a list.
        object.SetActive(false);
        object.GetTransform().SetPosition({place(random), 0.0f, place(random)});
        object.AddComponent<engine::nav::NavMeshAgent>().SetRadius(0.3f);
        // Even agents begin on list 0 and odd ones on list 1.
        object.AddComponent<AgentView>().taskList = lists[static_cast<size_t>(i % 2)];
        object.SetActive(true);
    }
    auto* navigation = runtime->GetSystem<engine::nav::NavigationSystem>();
    // Built after the surface and all obstacles exist, so that the mesh takes them in, and before
    // the first frame asks agents to walk.
    navigation->Build();
    // 600 frames of 1/60 s are 10 s of simulated time, several times the longest stay of 1.5 s.
    for (int i = 0; i < 600; ++i) {
        runtime->Frame();  // everyone under way, the first stays begun
    }
    // Read after the warm-up, so that building the scene and the first frames do not count.
    const uint64_t before = engine::core::AllocationCounter::Count();
    for (auto _ : state) {
        runtime->Frame();
    }
    // Reported so that a reader can check the crowd is still whole: a figure below 200 would mean
    // the timing covers less work.
    state.counters["agents"] = static_cast<double>(navigation->ActiveAgentCount());
    // An average over the timed frames, divided as doubles so that rare allocations still show: 30
    // over 1,000 frames give 0.03, not 0.
    state.counters["allocs_per_frame"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(TwoHundredAgents)->Unit(benchmark::kMicrosecond);

}  // namespace
