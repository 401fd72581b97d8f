/*
 * Times one step of a tween manager that is kept busy with endlessly looping tweens, and counts
 * the heap allocations of each step. The tweens are set up and advanced once before the timing
 * starts, so the figures describe the steady state alone.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::math::Vector3;
using engine::tween::Axis;
using engine::tween::Ease;
using engine::tween::TweenManager;

// 10,000 looping tweens over 2,500 objects (position, scale Y, rotation and a float each), so
// none starts or ends while the step is measured.
void BM_StepTenThousandTweens(benchmark::State& state) {
    engine::core::Runtime runtime;
    TweenManager& tweens = runtime.AddSystem(std::make_unique<TweenManager>(runtime.GetTime()));
    // Sized once and never grown: the float tweens below keep references to its elements, which a
    // reallocation would leave dangling.
    std::vector<float> values(2500, 0.0f);
    for (int i = 0; i < 2500; ++i) {
        engine::core::Transform& transform = runtime.CreateGameObject("Bus").GetTransform();
        // Spreads the targets over ten x values from 0 to 9; object 13 moves to (3, 1, 0).
        const float phase = static_cast<float>(i % 10);
        tweens.LocalPosition(transform, Vector3(phase, 1, 0), 1.5f).SetLoops(-1);
        tweens.LocalScale(transform, Axis::Y, 2.0f, 1.0f)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, engine::tween::LoopType::Yoyo);
        tweens.LocalEulerAngles(transform, Vector3(0, 0, 90), 2.0f).SetLoops(-1);
        float& value = values[static_cast<size_t>(i)];
        tweens.Float([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.7f)
            .SetLoops(-1)
            .SetIgnoreTimeScale();
    }
    tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);  // every tween reads its start
    // Taken after the first step, so allocations made while setting up are not counted.
    const uint64_t before = engine::core::AllocationCounter::Count();
    for (auto _ : state) {
        tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.counters["tweens"] = static_cast<double>(tweens.PlayingCount());
    state.counters["allocs_per_step"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_StepTenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
