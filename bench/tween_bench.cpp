#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

// Counts heap allocations so the steady-state step can show it makes none.
namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// g++ 12 takes the free() inside a replaced operator delete for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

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
    std::vector<float> values(2500, 0.0f);
    for (int i = 0; i < 2500; ++i) {
        engine::core::Transform& transform = runtime.CreateGameObject("Bus").GetTransform();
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
    const long before = allocations.load();
    for (auto _ : state) {
        tweens.Advance(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.counters["tweens"] = static_cast<double>(tweens.PlayingCount());
    state.counters["allocs_per_step"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_StepTenThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
