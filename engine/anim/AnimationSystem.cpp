/*
 * Drives animation from the runtime's frame loop. Step reacts to one phase and passes the frame's
 * delta to Advance, which runs both lists in insertion order. The lists hold plain pointers to
 * objects owned elsewhere, so each object must be removed before it is destroyed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"

namespace engine::anim {

AnimationSystem& AnimationSystem::Of(core::Runtime& runtime) {
    if (AnimationSystem* system = runtime.GetSystem<AnimationSystem>()) {
        return *system;
    }
    return runtime.AddSystem(std::make_unique<AnimationSystem>(runtime.GetTime()));
}

void AnimationSystem::Step(core::FramePhase phase) {
    if (phase == core::FramePhase::Simulation) {
        Advance(_time.DeltaTime());
    }
}

void AnimationSystem::Advance(float deltaTime) {
    // Neither animators nor particle systems call out to other code while they step, so the
    // lists cannot change under the loops.
    for (Animator* animator : _animators) {
        animator->Evaluate(deltaTime);
    }
    for (ParticleSystem* particles : _particles) {
        particles->Simulate(deltaTime);
    }
}

// An animator that is not listed is ignored; erasing, rather than swapping with the last, keeps
// the others in order.
void AnimationSystem::Remove(Animator& animator) {
    auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it != _animators.end()) {
        _animators.erase(it);
    }
}

void AnimationSystem::Remove(ParticleSystem& particles) {
    auto it = std::find(_particles.begin(), _particles.end(), &particles);
    if (it != _particles.end()) {
        _particles.erase(it);
    }
}

}  // namespace engine::anim
