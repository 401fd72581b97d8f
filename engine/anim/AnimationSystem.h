#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine::anim {

class Animator;
class ParticleSystem;

// Steps every live animator, then every live particle system, once per frame at
// FramePhase::Simulation with the game delta, in the order they were enabled. Animators and
// particle systems add themselves when enabled and leave when disabled.
class AnimationSystem final : public core::RuntimeSystem {
public:
    explicit AnimationSystem(const core::Time& time) : _time(time) {}

    // The runtime's animation system, added to it on first use.
    static AnimationSystem& Of(core::Runtime& runtime);

    void Step(core::FramePhase phase) override;
    core::ProfilePhase ProfiledAs(core::FramePhase) const override {
        return core::ProfilePhase::Animation;
    }
    // One step of everything by this game delta; Step passes the frame's.
    void Advance(float deltaTime);

    void Add(Animator& animator) { _animators.push_back(&animator); }
    void Remove(Animator& animator);
    void Add(ParticleSystem& particles) { _particles.push_back(&particles); }
    void Remove(ParticleSystem& particles);

    size_t AnimatorCount() const { return _animators.size(); }
    size_t ParticleSystemCount() const { return _particles.size(); }

private:
    const core::Time& _time;
    std::vector<Animator*> _animators;
    std::vector<ParticleSystem*> _particles;
};

}  // namespace engine::anim
