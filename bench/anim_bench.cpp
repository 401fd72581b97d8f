/*
 * Times one 1/60 s step of two animation loads, a crowd of animators and a full particle system.
 * Each benchmark builds its scene, advances it past its start-up work, notes the allocation count
 * and only then enters the timed loop, so the reported allocations per step are those of steady
 * running.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using engine::anim::AnimationSystem;
using engine::anim::Animator;
using engine::anim::AnimatorController;
using engine::anim::ParticleSystem;

// A bus: a door that slides, a brush that spins and a lift column that grows, all looping.
constexpr const char* BusController = R"({
  "parameters": [{"name": "Open", "type": "trigger"}],
  "clips": {
    "Work": {"curves": [
      {"path": "Body/Door", "property": "position",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, 1.2]},
                {"time": 1, "value": [0, 0, 0]}]},
      {"path": "Brush", "property": "rotation",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 360, 0]}]},
      {"path": "Column", "property": "scale",
       "keys": [{"time": 0, "value": [1, 0.2, 1]}, {"time": 1, "value": [1, 1, 1]}]}
    ]}
  },
  "layers": [{"states": [
    {"name": "Idle", "transitions": [{"to": "Work", "conditions": [{"parameter": "Open"}]}]},
    {"name": "Work", "clip": "Work", "loop": true}
  ]}]
})";

void BM_StepTwoHundredAnimators(benchmark::State& state) {
    engine::core::Runtime runtime;
    // Parsed once and given to all 200 animators, so JSON reading stays out of the timed loop.
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(BusController), "bench");
    for (int i = 0; i < 200; ++i) {
        engine::core::GameObject& bus = runtime.CreateGameObject("Bus");
        // The return type is a reference on purpose: plain auto would try to return the object by
        // value, and the nested call below needs the real one as a parent.
        auto child = [&](engine::core::GameObject & parent, const char* name) -> auto& {
            engine::core::GameObject& made = runtime.CreateGameObject(name);
            made.GetTransform().SetParent(&parent.GetTransform(), false);
            return made;
        };
        // Names and nesting must match the curve paths in BusController: the inner call makes
        // Body, the outer one puts Door under it, which gives "Body/Door".
        child(child(bus, "Body"), "Door");
        child(bus, "Brush");
        child(bus, "Column");
        Animator& animator = bus.AddComponent<Animator>(controller);
        // Idle has no clip, so without the trigger the animators would stay there and the
        // benchmark would time steps that sample no curves.
        animator.SetTrigger("Open");
        // Speeds run from 0.5 to 2.49, so the animators drift apart and a step samples their clips
        // at many different times instead of one.
        animator.SetSpeed(0.5f + 0.01f * static_cast<float>(i));
    }
    AnimationSystem& system = *runtime.GetSystem<AnimationSystem>();
    system.Advance(1.0f / 60.0f);  // binds the children and takes the transition
    // Taken after the first step, which keeps the one-time binding out of the figure.
    const uint64_t before = engine::core::AllocationCounter::Count();
    for (auto _ : state) {
        system.Advance(1.0f / 60.0f);
    }
    state.counters["animators"] = static_cast<double>(system.AnimatorCount());
    state.counters["allocs_per_step"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepTwoHundredAnimators)->Unit(benchmark::kMicrosecond);

// A full system of 1,000 particles: as many are born each step as die.
void BM_StepThousandParticles(benchmark::State& state) {
    engine::core::Runtime runtime;
    ParticleSystem::Settings settings;
    // The limit is what holds the count: 700 births a second over 1.6 s of life would keep 1,120
    // alive, more than 1,000, so the system stays full and a birth has to wait for a death.
    // Lowering the rate below 625 would leave it partly empty.
    settings.maxParticles = 1000;
    settings.rateOverTime = 700.0f;
    settings.startLifetime = 1.6f;
    settings.shape = ParticleSystem::Shape::Sphere;
    settings.gravity = engine::math::Vector3(0, -9.8f, 0);
    settings.endColor = engine::math::Vector4(1, 1, 1, 0);
    settings.endSizeFactor = 0.2f;
    ParticleSystem& particles =
        runtime.CreateGameObject("Charge").AddComponent<ParticleSystem>(settings);
    // 180 steps are 3 s. The limit is reached after about 1.43 s, and the first particles die at
    // 1.6 s, so births and deaths are both under way when timing starts.
    for (int i = 0; i < 180; ++i) {
        particles.Simulate(1.0f / 60.0f);
    }
    const uint64_t before = engine::core::AllocationCounter::Count();
    for (auto _ : state) {
        particles.Simulate(1.0f / 60.0f);
    }
    // Shows whether the system was really full at the end; the timing stands for 1,000 particles
    // only if this is close to that.
    state.counters["particles"] = static_cast<double>(particles.ParticleCount());
    state.counters["allocs_per_step"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepThousandParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
