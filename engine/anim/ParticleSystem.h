#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/serial/FieldRange.h"

namespace engine::core {
class Random;
}

namespace engine::anim {

class AnimationSystem;

// Emits, moves and ages particles, simulated by the AnimationSystem at FramePhase::Simulation
// with the game delta while it is enabled on an active object. It draws nothing: a renderer
// reads Particles() and draws each as a camera-facing quad of its size and colour.
//
// - Emission runs while playing: rateOverTime particles a second plus the bursts, each burst
//   once per cycle of `duration` seconds. A looping system starts the next cycle at the end of
//   one; a system that does not loop stops playing at the end of its cycle.
// - Stop ends emission and lets the particles live out their lifetime; Clear removes them.
// - Particles are kept in an array of maxParticles made up front; emission beyond it is
//   dropped, so a running system allocates nothing.
// - Random choices come from the runtime's core::Random when it has one, else from the
//   system's own generator with a fixed seed.
// - Disabling the component (or its object) stops it and clears its particles; enabling it
//   plays it again when playOnAwake is set.
class ParticleSystem final : public core::Behaviour {
public:
    // Where particles start and which way they go: a point throws them in every direction; a
    // sphere starts them inside its radius going outwards; a cone starts them on a disc of
    // its radius facing local +Z, tilted outwards by up to its angle at the rim.
    enum class Shape : uint8_t { Point, Cone, Sphere };
    // Local particles move with the object; world particles stay where they were emitted.
    enum class SimulationSpace : uint8_t { Local, World };

    // The most an authored system may hold and emit a second: the array is made up front, and
    // what one frame owes is emitted in that frame.
    static constexpr int MaxParticles = 10000;
    static constexpr float MaxRate = 100000.0f;

    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 0;

        template <class V>
        void VisitFields(V& v) {
            v("time", time);
            v("count", count, serial::FieldRange::Between(0, MaxParticles));
        }
    };

    struct Settings {
        float duration = 5.0f;  // at least MinDuration
        bool looping = true;
        bool playOnAwake = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        // Two-point gradients over a particle's life: colour (RGBA) and a size factor.
        math::Vector4 startColor{1.0f};
        math::Vector4 endColor{1.0f};
        float startSizeFactor = 1.0f;
        float endSizeFactor = 1.0f;
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
        Shape shape = Shape::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // degrees, cones only
        math::Vector3 gravity{0.0f};
        SimulationSpace simulationSpace = SimulationSpace::Local;
        int maxParticles = 1000;

        template <class V>
        void VisitFields(V& v) {
            v("duration", duration);
            v("looping", looping);
            v("playOnAwake", playOnAwake);
            v("startLifetime", startLifetime);
            v("startSpeed", startSpeed);
            v("startSize", startSize);
            v("startColor", startColor);
            v("endColor", endColor);
            v("startSizeFactor", startSizeFactor);
            v("endSizeFactor", endSizeFactor);
            v("rateOverTime", rateOverTime, serial::FieldRange::Between(0, MaxRate));
            v("bursts", bursts);
            v("shape", shape);
            v("radius", radius);
            v("angle", angle);
            v("gravity", gravity);
            v("simulationSpace", simulationSpace);
            v("maxParticles", maxParticles, serial::FieldRange::Between(0, MaxParticles));
        }
    };

    struct Particle {
        // In the simulation space: world, or relative to the object (see WorldPosition).
        math::Vector3 position{0.0f};
        math::Vector3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 0.0f;
        math::Vector4 color{1.0f};
    };

    static constexpr float MinDuration = 0.01f;

    ParticleSystem() : ParticleSystem(Settings{}) {}
    explicit ParticleSystem(Settings settings);
    ~ParticleSystem() override;

    const Settings& GetSettings() const { return _settings; }
    // Takes effect from the next step; a smaller maxParticles drops the newest particles.
    void SetSettings(Settings settings);

    // Authored settings are read in place; OnEnable applies them (limits, particle array).
    template <class V>
    void VisitFields(V& v) {
        _settings.VisitFields(v);
    }

    // Starts a new cycle unless already playing.
    void Play();
    void Stop() { _playing = false; }
    void Clear() { _count = 0; }
    bool IsPlaying() const { return _playing; }
    // Playing, or some particle is still alive.
    bool IsAlive() const { return _playing || _count > 0; }
    // Emits count particles at once, playing or not.
    void Emit(int count);

    // Seconds into the current cycle.
    float GetTime() const { return _time; }
    size_t ParticleCount() const { return _count; }
    // The most particles that can be alive at once (maxParticles once enabled).
    size_t Capacity() const { return _particles.size(); }
    std::span<const Particle> Particles() const { return {_particles.data(), _count}; }
    math::Vector3 WorldPosition(const Particle& particle) const;

    // Ages and moves the particles, then emits; the AnimationSystem calls it each frame.
    void Simulate(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EmitOver(float seconds);
    float RandomValue();
    math::Vector3 RandomDirection();

    Settings _settings;
    std::vector<Particle> _particles;  // maxParticles long; the first _count are alive
    size_t _count = 0;
    bool _playing = false;
    float _time = 0.0f;
    double _emitDebt = 0.0;  // particles owed to the rate, as a fraction
    core::Random* _random = nullptr;
    std::mt19937 _ownRandom{0x5EEDu};
    AnimationSystem* _system = nullptr;
};

}  // namespace engine::anim
