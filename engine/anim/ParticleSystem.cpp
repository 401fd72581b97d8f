/*
 * Simulates a pool of particles whose live ones fill the front of a fixed array, up to _count.
 * Each Simulate step first ages, removes and moves the live particles, then EmitOver turns the
 * elapsed time into bursts and rate emission, and Emit fills the next slots. SetSettings sizes the
 * array and applies the limits the other methods count on, so it has to run again after settings
 * are written in place.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace engine::anim {

namespace {

// Whole particles owed within this much of the next one count as due, so a rate times a
// float step that sums to 9.99999 still gives 10.
constexpr double EmitTolerance = 1e-4;

}  // namespace

ParticleSystem::ParticleSystem(Settings settings) {
    SetSettings(std::move(settings));
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::SetSettings(Settings settings) {
    _settings = std::move(settings);
    // A zero duration would make every step in EmitOver zero long, and a looping system would
    // never leave its loop.
    _settings.duration = std::max(_settings.duration, MinDuration);
    _settings.maxParticles = std::max(_settings.maxParticles, 0);
    _settings.rateOverTime = std::max(_settings.rateOverTime, 0.0f);
    _settings.radius = std::max(_settings.radius, 0.0f);
    const size_t capacity = static_cast<size_t>(_settings.maxParticles);
    // Live particles within the new capacity are kept, so settings can change during play. Growing
    // may move the array and invalidate a span from Particles().
    _particles.resize(capacity);
    _count = std::min(_count, capacity);
}

void ParticleSystem::OnEnable() {
    // VisitFields writes straight into _settings, so passing them through SetSettings again
    // applies the limits and sizes the array before Play.
    SetSettings(_settings);
    _random = GetRuntime().GetSystem<core::Random>();
    _system = &AnimationSystem::Of(GetRuntime());
    _system->Add(*this);
    if (_settings.playOnAwake) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    if (_system != nullptr) {
        _system->Remove(*this);
        _system = nullptr;
    }
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (_playing) {
        return;
    }
    _playing = true;
    _time = 0.0f;
    // Clearing the debt keeps a fraction left from an earlier run from adding a particle to this
    // one.
    _emitDebt = 0.0;
}

math::Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    if (_settings.simulationSpace == SimulationSpace::World) {
        return particle.position;
    }
    return GetTransform().TransformPoint(particle.position);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) {
        return;
    }
    const math::Vector3 gravityStep = _settings.gravity * deltaTime;
    for (size_t i = 0; i < _count;) {
        Particle& particle = _particles[i];
        particle.age += deltaTime;
        // Testing before the division below also removes particles with a zero lifetime. The index
        // stays put because the particle moved into this slot has not been stepped yet.
        if (particle.age >= particle.lifetime) {
            // Order does not matter to a renderer of blended quads; keep the live ones packed.
            particle = _particles[--_count];
            continue;
        }
        // Velocity changes before position, so gravity already counts in this step: from rest, -10
        // over 0.1 s gives velocity -1 and a move of -0.1.
        particle.velocity += gravityStep;
        particle.position += particle.velocity * deltaTime;
        const float life = particle.age / particle.lifetime;
        particle.size = _settings.startSize *
                        math::Lerp(_settings.startSizeFactor, _settings.endSizeFactor, life);
        particle.color = _settings.startColor + (_settings.endColor - _settings.startColor) * life;
        ++i;
    }
    // Emitting last leaves new particles at age 0 in their starting place until the next step.
    if (_playing) {
        EmitOver(deltaTime);
    }
}

void ParticleSystem::EmitOver(float seconds) {
    // Walk the step cycle by cycle so bursts fire and loops restart at their own times.
    float remaining = seconds;
    while (remaining > 0.0f && _playing) {
        // A step never runs past the cycle's end: at time 4.5 of 5, 0.75 seconds split into 0.5
        // and then 0.25 of the next cycle.
        const float step = std::min(remaining, _settings.duration - _time);
        const float end = _time + step;
        for (const Burst& burst : _settings.bursts) {
            // The interval includes its start but not its end, so a burst on the boundary of two
            // steps fires once, in the later one.
            if (burst.time >= _time && burst.time < end) {
                Emit(burst.count);
            }
        }
        _emitDebt += static_cast<double>(_settings.rateOverTime) * step;
        const double due = std::floor(_emitDebt + EmitTolerance);
        // At rate 10, a step of 0.25 owes 2.5, emits 2 and carries 0.5 over, also into the next
        // cycle. The tolerance can round up past the debt, hence the floor at zero.
        _emitDebt = std::max(0.0, _emitDebt - due);
        Emit(static_cast<int>(due));
        _time = end;
        remaining -= step;
        if (_time >= _settings.duration) {
            if (_settings.looping) {
                _time = 0.0f;
            } else {
                _playing = false;
            }
        }
    }
}

void ParticleSystem::Emit(int count) {
    const bool world = _settings.simulationSpace == SimulationSpace::World;
    const core::Transform* transform = world ? &GetTransform() : nullptr;
    // Particles beyond the capacity are dropped for good, since EmitOver has already deducted them
    // from the debt.
    for (int n = 0; n < count && _count < _particles.size(); ++n) {
        math::Vector3 position(0.0f);
        math::Vector3 direction(0.0f, 0.0f, 1.0f);
        switch (_settings.shape) {
            case Shape::Point:
                direction = RandomDirection();
                break;
            case Shape::Sphere:
                direction = RandomDirection();
                // The cube root spreads the starts evenly through the volume: a draw of 0.125
                // lands at half the radius, which encloses an eighth of it.
                position = direction * (_settings.radius * std::cbrt(RandomValue()));
                break;
            case Shape::Cone: {
                // The square root does the same for the disc's area. Spread also scales the tilt,
                // so a draw of 0.25 with angle 25 starts halfway out, tilted 12.5 degrees.
                const float spread = std::sqrt(RandomValue());
                const float around = 2.0f * std::numbers::pi_v<float> * RandomValue();
                const math::Vector3 radial(std::cos(around), std::sin(around), 0.0f);
                position = radial * (_settings.radius * spread);
                const float tilt = _settings.angle * math::Deg2Rad * spread;
                direction = radial * std::sin(tilt) + math::Vector3(0.0f, 0.0f, std::cos(tilt));
                break;
            }
        }
        Particle& particle = _particles[_count++];
        // World particles are converted once, here; local ones stay in object space and
        // WorldPosition converts them on reading.
        particle.position = world ? transform->TransformPoint(position) : position;
        const math::Vector3 velocity = direction * _settings.startSpeed;
        particle.velocity = world ? transform->TransformDirection(velocity) : velocity;
        particle.age = 0.0f;
        particle.lifetime = _settings.startLifetime;
        particle.size = _settings.startSize * _settings.startSizeFactor;
        particle.color = _settings.startColor;
    }
}

// Draws from the own generator run from 0 to 1 with both ends possible; 24 bits fit a float
// exactly.
float ParticleSystem::RandomValue() {
    if (_random != nullptr) {
        return _random->Value();
    }
    // The top 24 bits as a fraction, the same with every C++ library (the standard
    // distributions are not).
    return static_cast<float>(_ownRandom() >> 8) / static_cast<float>((1u << 24) - 1);
}

math::Vector3 ParticleSystem::RandomDirection() {
    // An even z with an even angle covers the sphere uniformly. A draw of 0.8 gives z 0.6 and ring
    // 0.8, so the length stays 1.
    const float z = 2.0f * RandomValue() - 1.0f;
    const float around = 2.0f * std::numbers::pi_v<float> * RandomValue();
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return math::Vector3(ring * std::cos(around), ring * std::sin(around), z);
}

}  // namespace engine::anim
