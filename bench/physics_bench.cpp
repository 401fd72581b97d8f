/*
 * Times ray queries and simulation steps in a physics world filled with 1,000 colliders. Each
 * benchmark builds its own runtime, adds the world and then scatters the same seeded set of
 * objects, so their results describe one layout. The two ray benchmarks also share a seed for
 * their targets and therefore cast identical rays, which lets the cost of all hits be set against
 * that of the nearest. Allocations are the difference between two readings of a running counter,
 * divided by the iterations.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::math::Vector3;
using engine::physics::PhysicsWorld;
using engine::physics::RaycastHit;

// 1,000 colliders (boxes, spheres, capsules; a tenth of them triggers) scattered over a
// 100 x 100 m depot floor.
void Scatter(engine::core::Runtime& runtime) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-50.0f, 50.0f);
    for (int i = 0; i < 1000; ++i) {
        engine::core::GameObject& object = runtime.CreateGameObject("Thing");
        object.GetTransform().SetPosition({place(random), 1.0f, place(random)});
        // The base pointer lets the trigger flag be set once, after the switch, whatever the
        // shape.
        engine::physics::Collider* collider = nullptr;
        // Gives 334 boxes, 333 spheres and 333 capsules.
        switch (i % 3) {
            case 0:
                collider = &object.AddComponent<engine::physics::BoxCollider>();
                break;
            case 1:
                collider = &object.AddComponent<engine::physics::SphereCollider>();
                break;
            default:
                collider = &object.AddComponent<engine::physics::CapsuleCollider>();
                break;
        }
        // Since 3 and 10 share no factor, the triggers spread over all shapes: 0 is a box, 10 a
        // sphere, 20 a capsule.
        collider->SetIsTrigger(i % 10 == 0);
    }
}

// 1,000 camera-like rays from above, down through the scattered colliders, all hits each.
void BM_ThousandRaycastAllAgainstThousandColliders(benchmark::State& state) {
    engine::core::Runtime runtime;
    PhysicsWorld& world = runtime.AddSystem(std::make_unique<PhysicsWorld>());
    Scatter(runtime);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-50.0f, 50.0f);
    // Targets are drawn ahead of the loop so that random number generation stays out of the
    // timing.
    std::vector<Vector3> targets(1000);
    for (Vector3& target : targets) {
        target = {place(random), 0.0f, place(random)};
    }
    const Vector3 eye(0.0f, 60.0f, -60.0f);
    // One vector serves every cast, so storage it has already grown can be used again.
    std::vector<RaycastHit> hits;
    size_t total = 0;
    world.RaycastAll(eye, targets[0] - eye, hits);  // warm the hit vector
    // Read after the warming cast, whose allocations are thereby left out.
    const uint64_t before = engine::core::AllocationCounter::Count();
    for (auto _ : state) {
        for (const Vector3& target : targets) {
            // The direction is not normalised: a target at the origin gives (0, -60, 60), about 85
            // long.
            total += world.RaycastAll(eye, target - eye, hits);
        }
    }
    // One iteration is 1,000 rays, so a value of 2,500 means 2.5 hits a ray on average.
    state.counters["hits_per_batch"] =
        static_cast<double>(total) / static_cast<double>(state.iterations());
    state.counters["allocs_per_batch"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThousandRaycastAllAgainstThousandColliders)->Unit(benchmark::kMicrosecond);

// The same rays, nearest hit only.
void BM_ThousandRaycastAgainstThousandColliders(benchmark::State& state) {
    engine::core::Runtime runtime;
    PhysicsWorld& world = runtime.AddSystem(std::make_unique<PhysicsWorld>());
    Scatter(runtime);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(-50.0f, 50.0f);
    std::vector<Vector3> targets(1000);
    for (Vector3& target : targets) {
        target = {place(random), 0.0f, place(random)};
    }
    const Vector3 eye(0.0f, 60.0f, -60.0f);
    RaycastHit hit;
    size_t total = 0;
    for (auto _ : state) {
        for (const Vector3& target : targets) {
            // Counts the rays that hit something; the sum is handed to DoNotOptimize below so that
            // the results stay in use.
            total += world.Raycast(eye, target - eye, hit) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_ThousandRaycastAgainstThousandColliders)->Unit(benchmark::kMicrosecond);

// One simulation step over the same 1,000 colliders (100 of them triggers) while 100 of them
// sway to and fro.
void BM_TriggerStepWithMovingColliders(benchmark::State& state) {
    engine::core::Runtime runtime;
    PhysicsWorld& world = runtime.AddSystem(std::make_unique<PhysicsWorld>());
    Scatter(runtime);
    std::vector<engine::core::Transform*> movers;
    for (engine::core::Transform* root : runtime.GetActiveScene().Roots()) {
        // Takes the first 100 roots in the scene's own order and passes over the rest.
        if (movers.size() < 100) {
            movers.push_back(root);
        }
    }
    float phase = 0.0f;
    // An untimed first step, so that what it allocates is not counted below.
    world.Step(engine::core::FramePhase::Simulation);
    const uint64_t before = engine::core::AllocationCounter::Count();
    for (auto _ : state) {
        phase += 0.05f;
        for (engine::core::Transform* mover : movers) {
            Vector3 at = mover->GetPosition();
            // The sine is added to the position, not set as an offset from a start. The steps add
            // up to about 8 m towards +x and then cancel again, a full swing taking about 126
            // iterations (2 pi / 0.05).
            at.x += std::sin(phase) * 0.2f;
            mover->SetPosition(at);
        }
        // The world is stepped directly and not through a runtime frame, so the timing holds just
        // the moves and this step.
        world.Step(engine::core::FramePhase::Simulation);
    }
    // The pairs as they stand after the last step, not an average over the run.
    state.counters["trigger_pairs"] = static_cast<double>(world.TriggerPairCount());
    state.counters["allocs_per_step"] =
        static_cast<double>(engine::core::AllocationCounter::Count() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriggerStepWithMovingColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
