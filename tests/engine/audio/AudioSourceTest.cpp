/*
 * Checks that an audio source is a light handle onto a voice held by a separate container.
 * Setters, playback calls and getters go through the handle to that voice, so copies of one handle
 * see the same state. Once the voice is released or its container is gone, the handle falls back
 * to the answers of one that never had a voice.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoices.h"

namespace engine::audio {
namespace {

// Every value set here differs from its default, so a handle that stored settings itself would
// fail the getters below.
TEST(AudioSourceTest, AnUnattachedSourceDoesNothingAndAnswersTheDefaults) {
    AudioSource source;
    source.SetVolume(0.2f);
    source.SetPitch(2.0f);
    source.SetLoop(true);
    source.SetPriority(0);
    source.SetClip(std::make_shared<const AudioClip>("A", 8000, 1, std::vector<float>{0.0f}));
    source.Play();
    EXPECT_FALSE(source.IsAttached());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.GetClip(), nullptr);
    EXPECT_FLOAT_EQ(source.GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(source.GetPitch(), 1.0f);
    EXPECT_FALSE(source.GetLoop());
    EXPECT_EQ(source.GetPriority(), 128);
}

TEST(AudioSourceTest, AnAttachedSourceDrivesItsVoice) {
    AudioVoices voices;
    AudioSource source = voices.Create();
    // Copied before any setter runs: what it reports later can only come from the shared voice.
    const AudioSource copy = source;
    auto clip = std::make_shared<const AudioClip>("A", 8000, 1, std::vector<float>{0.0f});
    source.SetClip(clip);
    // Out-of-range values are clamped: volume 1.5 reads back as 1.0 and priority -3 as 0.
    source.SetVolume(1.5f);
    source.SetPriority(-3);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(copy.IsAttached());
    EXPECT_EQ(copy.GetClip(), clip);
    EXPECT_FLOAT_EQ(copy.GetVolume(), 1.0f);
    EXPECT_EQ(copy.GetPriority(), 0);
    EXPECT_TRUE(copy.GetLoop());
    EXPECT_TRUE(copy.IsPlaying());
    source.Pause();
    EXPECT_FALSE(copy.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(copy.IsPlaying());
    source.Stop();
    // UnPause resumes only a paused voice, so after Stop this pair must not restart playback.
    source.Pause();
    source.UnPause();
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(voices.Find(source)->clip, clip);
}

TEST(AudioSourceTest, AReleasedVoiceOrGoneVoicesLeaveTheirHandlesUnattached) {
    auto voices = std::make_unique<AudioVoices>();
    AudioSource first = voices->Create();
    first.SetPitch(0.5f);
    voices->Release(first);
    // Releasing a stale handle again changes nothing; the count stays at 0.
    voices->Release(first);
    EXPECT_EQ(voices->Count(), 0u);
    // The slot is reused; the old handle does not reach the new voice.
    AudioSource second = voices->Create();
    EXPECT_EQ(voices->Count(), 1u);
    first.SetPitch(3.0f);
    EXPECT_FALSE(first.IsAttached());
    EXPECT_FLOAT_EQ(second.GetPitch(), 1.0f);
    // A handle of other voices is not found here.
    AudioVoices others;
    EXPECT_EQ(others.Find(second), nullptr);
    voices.reset();
    EXPECT_FALSE(second.IsAttached());
    second.Play();
    EXPECT_FALSE(second.IsPlaying());
}

}  // namespace
}  // namespace engine::audio
