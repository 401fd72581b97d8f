// Per-frame costs of the engine core: behaviour updates, object churn and routines, with the
// heap allocations a steady frame makes reported as a counter (it should read 0).

#include <benchmark/benchmark.h>

#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/SceneReader.h"

namespace {

using namespace engine::core;

// A behaviour with as little work of its own as possible: one clock read and one float addition
// per update. The frame times then weigh the engine's dispatch and bookkeeping rather than the
// component.
class Spinner : public Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += GetRuntime().GetTime().DeltaTime(); }
};

// Runs frames under the benchmark loop and reports heap allocations per frame.
void RunFrames(benchmark::State& state, Runtime& runtime) {
    for (int i = 0; i < 3; ++i) {
        runtime.Frame();  // first frames start behaviours and size the lists
    }
    // The count is taken after the three warm-up frames, so what they allocate stays out of the
    // figure. Only the difference up to the end of the loop is divided by the frames run.
    const uint64_t before = engine::core::AllocationCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        runtime.Frame();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(frames);
}

void BM_Update10000Behaviours(benchmark::State& state) {
    Runtime runtime;
    runtime.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
    // 100 objects with 100 Spinners each make the 10,000 behaviours, and one benchmark iteration
    // is one frame over all of them.
    for (int i = 0; i < 100; ++i) {
        GameObject& object = runtime.CreateGameObject("Group");
        for (int j = 0; j < 100; ++j) {
            object.AddComponent<Spinner>();
        }
    }
    RunFrames(state, runtime);
}
BENCHMARK(BM_Update10000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyChurn(benchmark::State& state) {
    Runtime runtime;
    runtime.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
    Scene& scene = runtime.GetActiveScene();
    const int perFrame = static_cast<int>(state.range(0));
    // Unlike in RunFrames, no frame runs before this count, so allocations of the first rounds are
    // included and spread over all passengers.
    const uint64_t before = engine::core::AllocationCounter::Count();
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) {
            GameObject& object = scene.CreateGameObject("Passenger");
            scene.CreateGameObject("Body", &object.GetTransform()).AddComponent<Spinner>();
            // Body is a child of the passenger, so only the parent is handed to Destroy. The frame
            // after the batch is timed as well.
            runtime.Destroy(object);
        }
        runtime.Frame();
    }
    // An item is one passenger with its body, thus two game objects: at Arg 100, ten iterations
    // count 1,000 items for 2,000 objects.
    state.SetItemsProcessed(state.iterations() * perFrame);
    state.counters["allocs/object"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(state.iterations() * perFrame);
}
BENCHMARK(BM_CreateAndDestroyChurn)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Instantiating a three-object template with components and destroying the copies.
void BM_InstantiateTemplateChurn(benchmark::State& state) {
    Runtime runtime;
    runtime.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
    engine::serial::ComponentRegistry registry;
    // The name registered here has to match the "type" strings in the JSON below.
    registry.Register<Spinner>("Spinner");
    Resources resources(".");
    engine::serial::SceneReader reader(registry, resources, runtime);
    const auto document = engine::serial::SceneReader::Json::parse(R"({"object": {
        "id": 1, "name": "Passenger", "components": [{"type": "Spinner"}],
        "children": [{"id": 2, "name": "Body", "transform": {"position": [0, 1, 0]},
                      "components": [{"type": "Spinner"}]},
                     {"id": 3, "name": "Head", "components": [{"type": "Spinner"}]}]}})");
    // The template is parsed and read once, outside the timed loop, and every copy is made from
    // it. At Arg 100 a frame creates 300 objects with 300 Spinners.
    const auto passenger = reader.ReadTemplate(document, "Passenger.json");
    const int perFrame = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) {
            runtime.Destroy(reader.Instantiate(*passenger));
        }
        runtime.Frame();
    }
    state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_InstantiateTemplateChurn)->Arg(100)->Unit(benchmark::kMicrosecond);

// Overrides nothing, so it serves purely as the owner that routines are started on.
class Waiter : public Behaviour {};

// Stays suspended for the whole benchmark: 1e9 seconds at 1/60 s a frame would take 6e10 frames.
Routine WaitLong() {
    for (;;) {
        co_await WaitForSeconds{1e9f};
    }
}

// The coroutine keeps the reference, not a copy, so the caller's counter has to outlive every
// frame that resumes it.
Routine EveryFrame(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

void BM_Routines10000(benchmark::State& state) {
    const bool resumeEveryFrame = state.range(0) != 0;
    Runtime runtime;
    runtime.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
    GameObject& object = runtime.CreateGameObject("Host");
    Waiter& host = object.AddComponent<Waiter>();
    int ticks = 0;
    // All 10,000 routines sit on one host. With resume:0 a frame pays only for keeping them
    // waiting; with resume:1 it also resumes each of them, and they share one counter.
    for (int i = 0; i < 10000; ++i) {
        host.StartRoutine(resumeEveryFrame ? EveryFrame(ticks) : WaitLong());
    }
    RunFrames(state, runtime);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_Routines10000)->ArgName("resume")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
