/*
 * Checks how WAV files become AudioClips: samples as floats, interleaved by channel, at the file's
 * own rate. The tests write small files into a temporary folder and load them either by name
 * through Resources, once the audio loaders are registered, or directly with LoadWav to see how
 * bad files are refused. The last test builds a clip from samples in memory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/DataError.h"
#include "engine/core/Resources.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WavWriter.h"

namespace engine::audio {
namespace {

TEST(AudioClipTest, WavFilesDecodeToFloatSamplesAtTheirOwnRateAndChannels) {
    depot::testing::TempFolder folder("depot-audio");
    std::filesystem::create_directories(folder / "Resources" / "Sounds");
    // Stereo 16-bit: full scale down, silence, half scale up.
    depot::testing::WriteWav(folder / "Resources" / "Sounds" / "Horn.wav", 8000, 2, 16,
                             {-32768, 0, 16384, 0});
    // Mono 8-bit, which is unsigned: 128 is silence.
    depot::testing::WriteWav(folder / "Resources" / "Sounds" / "Click.wav", 22050, 1, 8,
                             {128, 255, 0});

    core::Resources resources(folder / "Resources");
    // Must come before the first Load, since this is what lets Resources make an AudioClip. Names
    // are relative to the resource folder and have no extension.
    AddAudioAssetLoaders(resources);
    const auto horn = resources.Load<AudioClip>("Sounds/Horn");
    ASSERT_NE(horn, nullptr);
    EXPECT_EQ(horn->GetName(), "Sounds/Horn");
    EXPECT_EQ(horn->Frequency(), 8000);
    EXPECT_EQ(horn->Channels(), 2);
    // Four samples in two channels are two frames, and length counts frames, not samples: 2 / 8000
    // s. 16-bit values are divided by 32768, so -32768 gives exactly -1 and 16384 gives 0.5.
    EXPECT_EQ(horn->SampleFrames(), 2u);
    EXPECT_FLOAT_EQ(horn->Length(), 2.0f / 8000.0f);
    ASSERT_EQ(horn->Samples().size(), 4u);
    EXPECT_FLOAT_EQ(horn->Samples()[0], -1.0f);
    EXPECT_FLOAT_EQ(horn->Samples()[1], 0.0f);
    EXPECT_FLOAT_EQ(horn->Samples()[2], 0.5f);

    const auto click = resources.Load<AudioClip>("Sounds/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->Channels(), 1);
    EXPECT_EQ(click->SampleFrames(), 3u);
    EXPECT_FLOAT_EQ(click->Samples()[0], 0.0f);
    // The 8-bit range is uneven around 128: 0 reaches -1, but 255 is only 127 steps up and falls
    // just short of 1, hence the bound.
    EXPECT_GT(click->Samples()[1], 0.95f);
    EXPECT_FLOAT_EQ(click->Samples()[2], -1.0f);
    // Loaded once and shared.
    EXPECT_EQ(resources.Load<AudioClip>("Sounds/Horn"), horn);
}

TEST(AudioClipTest, AFileThatIsNoWavOrTooLargeForAResourceIsRefusedNamingIt) {
    depot::testing::TempFolder folder("depot-audio");
    std::ofstream(folder / "Broken.wav") << "not a sound";
    // Sparse: the size is checked before anything is read.
    std::ofstream(folder / "Huge.wav").close();
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(folder / "Huge.wav", core::Resources::MaxFileBytes + 1);
    for (const char* name : {"Broken.wav", "Huge.wav"}) {
        try {
            AudioClip::LoadWav(folder / name, name);
            // Records a failure and lets the loop go on, so the second file is tested even if the
            // first loads.
            ADD_FAILURE() << name << " loaded as a clip";
        } catch (const core::DataError& error) {
            EXPECT_NE(std::string(error.what()).find((folder / name).string() + ": "),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(AudioClipTest, SamplesThatAreNoWholeFramesLeaveTheClipEmpty) {
    // Three samples can't fill two-channel frames. The clip isn't cut to one whole frame;
    // channels, frames and length all become zero.
    const AudioClip clip("Odd", 8000, 2, {0.1f, 0.2f, 0.3f});
    EXPECT_EQ(clip.Channels(), 0);
    EXPECT_EQ(clip.SampleFrames(), 0u);
    EXPECT_FLOAT_EQ(clip.Length(), 0.0f);
}

}  // namespace
}  // namespace engine::audio
