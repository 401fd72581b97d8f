/*
 * Mixes voices into a plain buffer and reads the samples back to check volume, pitch, looping,
 * pausing and gain. AudioVoices owns the voices, and an AudioSource is a handle that sets and
 * reads one of them, while gain, loop start and end are set on the voice found through it. A
 * constant clip shows the level the mixer applied, and a ramp shows which position it read.
 * AudioMixer::Mix moves the voices on as it fills the buffer; the last test drives the same voices
 * through an AudioOutput.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioVoices.h"

namespace engine::audio {
namespace {

constexpr int Rate = 22050;

// Its value is the same at each position, so the output depends on volume and gain alone until the
// clip ends.
std::shared_ptr<const AudioClip> Constant(float value, size_t frames, int rate = Rate) {
    return std::make_shared<const AudioClip>("C", rate, 1, std::vector<float>(frames, value));
}

// 0, 1, 2, ... : each sample tells where in the clip the mixer read it.
std::shared_ptr<const AudioClip> Ramp(size_t frames) {
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<float>(i) / 1000.0f;
    }
    return std::make_shared<const AudioClip>("R", Rate, 1, std::move(samples));
}

AudioSource Playing(AudioVoices& voices, std::shared_ptr<const AudioClip> clip, float volume,
                    float gain) {
    AudioSource source = voices.Create();
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    // Set before the first mix, so the voice begins at this gain and has no earlier one to glide
    // from.
    voices.Find(source)->gain = gain;
    source.Play();
    return source;
}

TEST(AudioMixerTest, VoicesAddAtVolumeTimesGainAndTheMixStaysWithinOne) {
    struct Case {
        std::vector<std::pair<float, float>> voices;  // volume, gain of a 0.5 clip each
        float expected;
    };
    const Case cases[] = {
        {{{1.0f, 1.0f}}, 0.5f},
        {{{0.5f, 0.4f}}, 0.1f},
        {{{1.0f, 0.5f}, {0.5f, 1.0f}}, 0.5f},
        {{{1.0f, 0.0f}}, 0.0f},
        {{{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}}, 1.0f},
    };
    for (const Case& c : cases) {
        AudioVoices voices;
        for (const auto& [volume, gain] : c.voices) {
            // The returned handle is dropped on purpose: the voice belongs to voices and plays on
            // without it.
            Playing(voices, Constant(0.5f, 4000), volume, gain);
        }
        // Filled with 9 to show that Mix overwrites the buffer and doesn't add to what was there.
        // Three full voices of 0.5 would sum to 1.5, which is held at 1.
        std::vector<float> out(256, 9.0f);
        AudioMixer::Mix(voices, out, Rate);
        EXPECT_FLOAT_EQ(out.front(), c.expected);
        EXPECT_FLOAT_EQ(out.back(), c.expected);
    }
}

TEST(AudioMixerTest, PitchAndTheClipsRateSetHowLongAVoiceLastsAndItStopsAtItsEnd) {
    struct Case {
        int clipRate;
        float pitch;
        size_t lastsFrames;  // output frames of a 1000-frame clip
    };
    // Output frames are 1000 * Rate / (clipRate * pitch): double pitch halves them to 500, and a
    // clip at half the rate needs 2000. The sample at lastsFrames - 1 must still sound and the
    // next be silent.
    const Case cases[] = {{Rate, 1.0f, 1000}, {Rate, 2.0f, 500}, {Rate / 2, 1.0f, 2000}};
    for (const Case& c : cases) {
        AudioVoices voices;
        AudioSource source = Playing(voices, Constant(0.25f, 1000, c.clipRate), 1.0f, 1.0f);
        source.SetPitch(c.pitch);
        std::vector<float> out(4000);
        AudioMixer::Mix(voices, out, Rate);
        EXPECT_FLOAT_EQ(out[c.lastsFrames - 1], 0.25f) << c.clipRate << " " << c.pitch;
        EXPECT_FLOAT_EQ(out[c.lastsFrames], 0.0f) << c.clipRate << " " << c.pitch;
        EXPECT_FALSE(source.IsPlaying());
        // Reaching the end stops the voice but doesn't release it, so the handle remains usable.
        EXPECT_TRUE(source.IsAttached());
    }
}

TEST(AudioMixerTest, ALoopWrapsFromItsEndToItsLoopStartAndAnEndCutsAOneShotShort) {
    AudioVoices voices;
    AudioSource loop = Playing(voices, Ramp(1000), 1.0f, 1.0f);
    loop.SetLoop(true);
    // Loop start and end are in seconds; here they fall on samples 200 and 500. The first pass
    // still begins at 0, so output 499 reads sample 499, output 500 jumps to 200, and output 699
    // reads 200 + 199 = 399.
    voices.Find(loop)->loopStart = 200.0f / Rate;
    voices.Find(loop)->end = 500.0f / Rate;
    std::vector<float> out(700);
    AudioMixer::Mix(voices, out, Rate);
    EXPECT_FLOAT_EQ(out[499], 0.499f);
    EXPECT_FLOAT_EQ(out[500], 0.200f);
    EXPECT_FLOAT_EQ(out[699], 0.399f);
    EXPECT_TRUE(loop.IsPlaying());

    AudioVoices once;
    AudioSource cut = Playing(once, Ramp(1000), 1.0f, 1.0f);
    // Without a loop the same field ends playback early, and the rest of the block is silent.
    once.Find(cut)->end = 300.0f / Rate;
    AudioMixer::Mix(once, out, Rate);
    EXPECT_FLOAT_EQ(out[299], 0.299f);
    EXPECT_FLOAT_EQ(out[300], 0.0f);
    EXPECT_FALSE(cut.IsPlaying());
}

TEST(AudioMixerTest, PausedAndStoppedVoicesAreSilentAndHoldWhereTheyAre) {
    AudioVoices voices;
    AudioSource paused = Playing(voices, Ramp(1000), 1.0f, 1.0f);
    // The ramp is 0.1 at sample 100, so a paused voice that still sounded would show in out[0].
    paused.SetTimeSamples(100);
    paused.Pause();
    AudioSource stopped = Playing(voices, Ramp(1000), 1.0f, 1.0f);
    stopped.Stop();
    std::vector<float> out(64);
    AudioMixer::Mix(voices, out, Rate);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_EQ(paused.GetTimeSamples(), 100);
    paused.UnPause();
    AudioMixer::Mix(voices, out, Rate);
    EXPECT_FLOAT_EQ(out[0], 0.100f);
    // Mixing 64 frames at the clip's own rate moves the position from 100 to 164. The first mix,
    // while paused, added nothing.
    EXPECT_EQ(paused.GetTimeSamples(), 164);
    EXPECT_NEAR(paused.GetTime(), 164.0f / Rate, 1e-6f);
}

// A gain that jumps would click: the mixer glides from the gain it mixed last to the new one
// across the block.
TEST(AudioMixerTest, AChangeOfGainGlidesAcrossTheNextBlock) {
    AudioVoices voices;
    AudioSource source = Playing(voices, Constant(1.0f, 4000), 1.0f, 1.0f);
    std::vector<float> out(100);
    AudioMixer::Mix(voices, out, Rate);
    voices.Find(source)->gain = 0.0f;
    // Frame i of the 100 has gain 1 - i / 100: 1 at the start, 0.5 in the middle and 0.01 at the
    // end. The new gain itself is first reached at the start of the following block.
    AudioMixer::Mix(voices, out, Rate);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_NEAR(out[50], 0.5f, 1e-6f);
    EXPECT_NEAR(out[99], 0.01f, 1e-6f);
    AudioMixer::Mix(voices, out, Rate);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(AudioSourceTimeTest, HandlesOfOneVoiceAreEqualAndTheTimeStaysInsideTheClip) {
    AudioVoices voices;
    AudioSource source = Playing(voices, Constant(0.0f, 2205), 1.0f, 1.0f);
    const AudioSource copy = source;
    EXPECT_TRUE(copy == source);
    EXPECT_FALSE(voices.Create() == source);
    EXPECT_TRUE(AudioSource() == AudioSource());
    // 0.05 s at 22050 Hz is 1102.5 samples, which rounds to 1103. The position is read through the
    // copy to show that both handles reach the same voice.
    source.SetTime(0.05f);
    EXPECT_EQ(copy.GetTimeSamples(), 1103);
    // Times beyond the clip stop at its length, 2205, one past the last sample, and negative ones
    // at 0.
    source.SetTime(5.0f);
    EXPECT_EQ(copy.GetTimeSamples(), 2205);
    source.SetTimeSamples(-4);
    EXPECT_EQ(copy.GetTimeSamples(), 0);
    source.Play();
    EXPECT_EQ(copy.GetTimeSamples(), 0);
}

// The tests run on SDL's dummy driver, a device that takes sound at the real rate and plays it
// nowhere.
TEST(AudioOutputTest, TheDummyDeviceOpensAndEachAdvanceMixesAtLeastTheTimeThatPassed) {
    AudioOutput output;
    ASSERT_TRUE(output.IsOpen());
    AudioVoices voices;
    // Ten seconds long, so it can't end during the test and its time measures how much was mixed.
    // The other clip lasts 0.1 s and must be over after the first advance.
    AudioSource longOne = Playing(voices, Constant(0.1f, Rate * 10), 1.0f, 1.0f);
    AudioSource shortOne = Playing(voices, Constant(0.1f, Rate / 10), 1.0f, 1.0f);
    output.Advance(voices, 0.5);
    EXPECT_GE(longOne.GetTime(), 0.5f);
    // The output may mix ahead of the time that passed, but only by a bounded amount.
    EXPECT_LT(longOne.GetTime(), 0.5f + 2 * AudioOutput::Latency + 0.01f);
    EXPECT_FALSE(shortOne.IsPlaying());
    const float before = longOne.GetTime();
    output.Advance(voices, 1.0 / 60.0);
    // Allows one sample less than the full step, for rounding to whole samples.
    EXPECT_GE(longOne.GetTime(), before + 1.0f / 60.0f - 1.0f / Rate);
}

}  // namespace
}  // namespace engine::audio
