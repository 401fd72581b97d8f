/*
 * Steps ParticleSystem at 1/60 s and checks how many particles exist, where they start and how
 * they change with age. Most tests begin with Steady, whose long lifetime and cycle keep deaths
 * and restarts out of the count, and then alter just the settings they study. Make puts each
 * system on its own object in the fixture's runtime. Particles appear through the rate and bursts
 * as frames run, or at once through Emit, which lets a test look at them before they have moved or
 * aged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace engine::anim {
namespace {

using math::Vector3;
using math::Vector4;
using Settings = ParticleSystem::Settings;

// Long-lived particles at a rate, so counts show emission alone.
Settings Steady(float rate) {
    Settings settings;
    settings.rateOverTime = rate;
    // Much longer than the few seconds a test simulates, so unless a test shortens them, no
    // particle dies and no cycle starts over.
    settings.startLifetime = 100.0f;
    settings.duration = 100.0f;
    return settings;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() { runtime.GetTime().SetFixedDeltaTime(1.0f / 60.0f); }

    // Takes the settings by value, so a test can go on changing its own copy for the next system
    // without touching the one just made.
    ParticleSystem& Make(Settings settings) {
        return runtime.CreateGameObject("Charge").AddComponent<ParticleSystem>(std::move(settings));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame();
        }
    }

    core::Runtime runtime;
};

TEST_F(ParticleSystemTest, EmitsItsRateOverTimeAtAFixedStep) {
    struct Case {
        float rate;
        int frames;
        size_t expected;
    };
    // Expected counts are rate * frames / 60. At 7.5 per second each frame owes an eighth of a
    // particle, so fractions must carry over to make 15 in 120 frames. The last case owes 0.75 of
    // a particle after 90 frames, and a part of one is never emitted early.
    const Case cases[] = {{10.0f, 60, 10}, {10.0f, 120, 20}, {7.5f, 120, 15},
                          {60.0f, 1, 1},   {600.0f, 3, 30},  {0.5f, 90, 0}};
    for (const Case& item : cases) {
        ParticleSystem& particles = Make(Steady(item.rate));
        Frames(item.frames);
        EXPECT_EQ(particles.ParticleCount(), item.expected)
            << item.rate << "/s for " << item.frames << " frames";
        // Each case makes a new system in the same runtime, so the old one is removed before the
        // next begins.
        runtime.Destroy(particles.GetGameObject());
        Frames(1);
    }
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndOnlyWhileLooping) {
    Settings settings = Steady(0.0f);
    settings.duration = 1.0f;
    settings.bursts = {{0.0f, 5}, {0.5f, 2}};
    ParticleSystem& looping = Make(settings);
    settings.looping = false;
    ParticleSystem& once = Make(settings);
    // The burst at time 0 belongs to the first frame. After 60 frames the one at 0.5 s has fired
    // as well, giving 5 + 2 = 7. Frame 61 opens the next cycle: the looping system fires 5 more
    // for 12, and the other stays at 7.
    Frames(1);
    EXPECT_EQ(looping.ParticleCount(), 5u);
    Frames(59);  // one second
    EXPECT_EQ(looping.ParticleCount(), 7u);
    Frames(1);
    EXPECT_EQ(looping.ParticleCount(), 12u);
    EXPECT_EQ(once.ParticleCount(), 7u);
    EXPECT_FALSE(once.IsPlaying());
    // Playing and alive are separate: emission has ended, but the particles live for 100 s and
    // keep the system alive.
    EXPECT_TRUE(once.IsAlive());
    EXPECT_TRUE(looping.IsPlaying());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
    Settings settings = Steady(60.0f);
    settings.startLifetime = 0.5f;
    ParticleSystem& particles = Make(settings);
    EXPECT_TRUE(particles.IsPlaying());
    // At 60 per second with a life of 0.5 s, 30 particles exist once births and deaths balance.
    // After Stop one dies per frame, so 15 frames leave 15.
    Frames(60);
    EXPECT_EQ(particles.ParticleCount(), 30u);  // as many die as are born
    particles.Stop();
    Frames(15);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(particles.ParticleCount(), 15u);
    EXPECT_TRUE(particles.IsAlive());
    // One frame more than the 15 left need, so rounding in the ages can't keep the last particle
    // alive.
    Frames(16);
    EXPECT_EQ(particles.ParticleCount(), 0u);
    EXPECT_FALSE(particles.IsAlive());

    particles.Play();
    Frames(10);
    EXPECT_EQ(particles.ParticleCount(), 10u);
    particles.Clear();
    // Clear takes effect without a frame and removes particles only; the system goes on playing.
    EXPECT_EQ(particles.ParticleCount(), 0u);
    EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(ParticleSystemTest, AParticleDiesAtTheEndOfItsLifetime) {
    Settings settings = Steady(0.0f);
    settings.startLifetime = 0.5f;
    ParticleSystem& particles = Make(settings);
    particles.Emit(1);
    // A life of 0.5 s is 30 frames. The test looks at 29 and 31 and avoids 30, where the summed
    // steps may land on either side of the limit.
    Frames(29);
    ASSERT_EQ(particles.ParticleCount(), 1u);
    EXPECT_NEAR(particles.Particles()[0].age, 29.0f / 60.0f, 1e-4f);
    Frames(2);
    EXPECT_EQ(particles.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirGradientsOverLife) {
    Settings settings = Steady(0.0f);
    settings.startLifetime = 1.0f;
    settings.startSize = 2.0f;
    settings.startSizeFactor = 1.0f;
    settings.endSizeFactor = 3.0f;
    settings.startColor = Vector4(1, 0, 0, 1);
    settings.endColor = Vector4(0, 0, 1, 0);
    ParticleSystem& particles = Make(settings);
    particles.Emit(1);
    // Emit sets colour and size at once, so a particle has its starting look before a frame has
    // run.
    EXPECT_EQ(particles.Particles()[0].color, Vector4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(particles.Particles()[0].size, 2.0f);
    // 15 frames are a quarter of the 1 s life. Red falls to 0.75, blue rises to 0.25, and the size
    // factor goes from 1 towards 3 and reaches 1.5, so the size is 2 * 1.5 = 3. At 45 frames the
    // factor is 2.5 and the size 5.
    Frames(15);
    const ParticleSystem::Particle& quarter = particles.Particles()[0];
    EXPECT_NEAR(quarter.color.x, 0.75f, 1e-4f);
    EXPECT_NEAR(quarter.color.z, 0.25f, 1e-4f);
    EXPECT_NEAR(quarter.color.w, 0.75f, 1e-4f);
    EXPECT_NEAR(quarter.size, 3.0f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(particles.Particles()[0].color.w, 0.25f, 1e-4f);
    EXPECT_NEAR(particles.Particles()[0].size, 5.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimNewParticles) {
    Settings settings = Steady(0.0f);
    settings.startSpeed = 2.0f;
    settings.radius = 3.0f;
    settings.angle = 30.0f;
    for (auto shape : {ParticleSystem::Shape::Point, ParticleSystem::Shape::Sphere,
                       ParticleSystem::Shape::Cone}) {
        settings.shape = shape;
        ParticleSystem& particles = Make(settings);
        // No frame runs after this, so positions and velocities are those given at birth. Where
        // they fall is random, hence many particles and checks on bounds.
        particles.Emit(200);
        for (const ParticleSystem::Particle& particle : particles.Particles()) {
            const float speed = glm::length(particle.velocity);
            ASSERT_NEAR(speed, 2.0f, 1e-4f);
            // The speed was just asserted to be near 2, and a failed ASSERT leaves the test, so
            // this can't divide by zero.
            const Vector3 direction = particle.velocity / speed;
            const float distance = glm::length(particle.position);
            switch (shape) {
                case ParticleSystem::Shape::Point:
                    ASSERT_EQ(particle.position, Vector3(0.0f));
                    break;
                case ParticleSystem::Shape::Sphere:
                    ASSERT_LE(distance, 3.0f + 1e-4f);
                    // The dot product of a unit direction with the position equals the distance
                    // only when both point the same way, so this says that particles fly straight
                    // out from the centre.
                    ASSERT_NEAR(glm::dot(direction, particle.position), distance, 1e-3f);
                    break;
                case ParticleSystem::Shape::Cone:
                    // The cone starts on a disc of the given radius in the plane z = 0 and opens
                    // along +Z. The angle is measured from that axis to the side, so no direction
                    // may have a z below cos(30 degrees), about 0.866.
                    ASSERT_NEAR(particle.position.z, 0.0f, 1e-6f);
                    ASSERT_LE(distance, 3.0f + 1e-4f);
                    ASSERT_GE(direction.z, std::cos(30.0f * math::Deg2Rad) - 1e-4f);
                    ASSERT_GE(glm::dot(Vector3(direction.x, direction.y, 0), particle.position),
                              -1e-4f);  // tilted outwards
                    break;
            }
        }
    }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectAndWorldParticlesStay) {
    Settings settings = Steady(0.0f);
    // Without speed, and with a point shape, a particle stays where it was born, so a change of
    // world position can come only from the object's move.
    settings.startSpeed = 0.0f;
    settings.shape = ParticleSystem::Shape::Point;
    ParticleSystem& local = Make(settings);
    settings.simulationSpace = ParticleSystem::SimulationSpace::World;
    ParticleSystem& world = Make(settings);
    for (ParticleSystem* particles : {&local, &world}) {
        particles->GetTransform().SetPosition(Vector3(1, 0, 0));
        particles->Emit(1);
        // Moved after the emission. The local particle is stored relative to the object and goes
        // along to x = 5; the world one keeps the x = 1 of its birth.
        particles->GetTransform().SetPosition(Vector3(5, 0, 0));
    }
    Frames(1);
    EXPECT_EQ(local.WorldPosition(local.Particles()[0]), Vector3(5, 0, 0));
    EXPECT_EQ(world.WorldPosition(world.Particles()[0]), Vector3(1, 0, 0));
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmissionAndPlayOnAwakeStartsIt) {
    // This rate asks for 100 particles a frame, so the cap of 50 is reached within the first.
    Settings settings = Steady(6000.0f);
    settings.maxParticles = 50;
    settings.playOnAwake = false;
    ParticleSystem& particles = Make(settings);
    Frames(2);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(particles.ParticleCount(), 0u);
    particles.Play();
    Frames(2);
    EXPECT_EQ(particles.ParticleCount(), 50u);
    // Deactivated, it stops and forgets its particles; active again, it waits for Play.
    particles.GetGameObject().SetActive(false);
    particles.GetGameObject().SetActive(true);
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(ParticleSystemTest, RandomChoicesComeFromTheRunsSeed) {
    // Each call builds a runtime of its own, so no random state carries over from one call to the
    // next and equal results come from equal seeds.
    auto positions = [](uint64_t seed, bool withRandom) {
        core::Runtime run;
        if (withRandom) {
            // Added before the particle system exists, so it is there whenever the system looks
            // for it.
            run.AddSystem(std::make_unique<core::Random>(seed));
        }
        Settings settings = Steady(0.0f);
        settings.shape = ParticleSystem::Shape::Sphere;
        auto& particles = run.CreateGameObject("Jump").AddComponent<ParticleSystem>(settings);
        particles.Emit(5);
        std::vector<Vector3> out;
        for (const ParticleSystem::Particle& particle : particles.Particles()) {
            // Copied out because the particles go away with the runtime when the lambda returns.
            out.push_back(particle.position);
        }
        return out;
    };
    EXPECT_EQ(positions(7, true), positions(7, true));
    EXPECT_NE(positions(7, true), positions(8, true));
    // Without a Random system the seed argument is unused, and the choices must still repeat from
    // run to run.
    EXPECT_EQ(positions(0, false), positions(0, false));
}

}  // namespace
}  // namespace engine::anim
