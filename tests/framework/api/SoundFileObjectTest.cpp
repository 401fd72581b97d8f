/*
 * Checks how a sound definition picks its clips, varies its pitch, sorts and loads from JSON. The
 * first three tests set fields directly on objects and need no files. The last writes a WAV and
 * two definitions to a temporary folder, builds a runtime over it and loads them through the
 * resource system, so type names, enum names and clip paths are resolved as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "framework/RegisterTypes.h"
#include "framework/api/sound/SoundFileMusicObject.h"
#include "framework/api/sound/SoundFileObject.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WavWriter.h"

namespace framework::api::sound {
namespace {

using Clip = SoundFileObject::ClipPtr;

// Makes a one-sample mono clip. Each call returns a new object, which matters because clips are
// compared by pointer, not by name.
Clip MakeClip(const std::string& name) {
    return std::make_shared<const engine::audio::AudioClip>(name, 8000, 1,
                                                            std::vector<float>{0.0f});
}

TEST(SoundFileObjectTest, TheClipChoicesFollowTheLibrarySwitch) {
    const Clip a = MakeClip("A");
    const Clip b = MakeClip("B");
    struct Case {
        const char* name;
        bool useLibrary;
        Clip file;
        std::vector<Clip> files;
        Clip first;
        int count;
    };
    // Null slots are neither chosen nor counted, so {null, a, null} gives a and 1. An empty
    // library does not fall back to the single file, and without the library the list is ignored.
    const std::vector<Case> cases{
        {"library with gaps", true, nullptr, {nullptr, a, nullptr}, a, 1},
        {"library of two, file ignored", true, b, {a, b}, a, 2},
        {"empty library", true, b, {}, nullptr, 0},
        {"no library, no file", false, nullptr, {a}, nullptr, 0},
        {"no library, a file", false, b, {a}, b, 1},
    };
    for (const Case& c : cases) {
        SoundFileObject sound;
        sound.UseLibrary = c.useLibrary;
        sound.File = c.file;
        sound.Files = c.files;
        EXPECT_EQ(sound.GetFirstAvailableFile(), c.first) << c.name;
        EXPECT_EQ(sound.GetFileCount(), c.count) << c.name;
        EXPECT_EQ(sound.IsLibraryEmpty(), c.count == 0) << c.name;
    }

    SoundFileObject sound;
    sound.File = a;
    sound.Files = {nullptr, b};
    EXPECT_TRUE(sound.HasAudioClip(a));
    // Both the single file and the list are searched here, with the library switch left at its
    // default.
    EXPECT_TRUE(sound.HasAudioClip(b));
    EXPECT_FALSE(sound.HasAudioClip(MakeClip("A")));
    // Null is not found even though the list holds a null slot.
    EXPECT_FALSE(sound.HasAudioClip(nullptr));
    sound.LastClipIndex = 1;
    sound.Initialize();
    // -1 stands for no clip played yet, since 0 is a valid index.
    EXPECT_EQ(sound.LastClipIndex, -1);
}

TEST(SoundFileObjectTest, ThePitchFollowsTheTimeScaleAndStaysWithinItsShift) {
    engine::core::Time time;
    // A fixed seed keeps the 500 draws below repeatable.
    engine::core::Random random(7);
    SoundFileObject sound;
    // Returns the lowest and highest pitch drawn at one time scale. The bounds start crossed, at
    // 10 and -10, so the first draw replaces both.
    auto range = [&](float scale) {
        time.SetTimeScale(scale);
        float low = 10.0f;
        float high = -10.0f;
        for (int i = 0; i < 500; ++i) {
            const float pitch = sound.GetRandomPitch(time, random);
            low = std::min(low, pitch);
            high = std::max(high, pitch);
        }
        return std::pair{low, high};
    };
    // The shift is added after scaling: 0.5 plus or minus 0.05 gives 0.45 to 0.55. Scaling the
    // shift too would give 0.475 to 0.525 and fail the spread checks below.
    auto [low, high] = range(0.5f);
    EXPECT_GE(low, 0.45f);
    EXPECT_LE(high, 0.55f);
    // Spread over the shift, not stuck at one value.
    EXPECT_LT(low, 0.47f);
    EXPECT_GT(high, 0.53f);
    // A stopped clock gives exactly 0, with no shift added; otherwise some draws would lie above
    // it.
    EXPECT_EQ(range(0.0f), (std::pair{0.0f, 0.0f}));

    sound.IgnoreTimeScale = true;
    std::tie(low, high) = range(0.0f);
    EXPECT_GE(low, 0.95f);
    EXPECT_LE(high, 1.05f);

    // A shifted pitch is kept within 0-3; an unshifted one is not.
    sound.StartingPitch = 4.0f;
    // 4 plus or minus 0.05 lies wholly above the limit, so every draw ends at 3.
    EXPECT_EQ(range(1.0f), (std::pair{3.0f, 3.0f}));
    sound.PitchShift = 0.0f;
    EXPECT_EQ(range(1.0f), (std::pair{4.0f, 4.0f}));
}

TEST(SoundFileObjectTest, CompareSortsBySafeNameByCharacterCode) {
    std::vector<std::shared_ptr<SoundFileObject>> sounds;
    for (const char* name : {"bus", "Horn", "alarm", "Bus", "horn"}) {
        sounds.push_back(std::make_shared<SoundFileObject>());
        sounds.back()->SafeName = name;
    }
    std::sort(sounds.begin(), sounds.end(), [](const auto& x, const auto& y) {
        return SoundFileObject::Compare(x.get(), y.get()) < 0;
    });
    std::vector<std::string> names;
    for (const auto& sound : sounds) {
        names.push_back(sound->SafeName);
    }
    // Capitals sort before small letters because their codes are lower: "Horn" comes before
    // "alarm", as H is 72 and a is 97.
    EXPECT_EQ(names, (std::vector<std::string>{"Bus", "Horn", "alarm", "bus", "horn"}));
    // A null compares equal to any sound, which is not a consistent order, so a list must be free
    // of nulls before it is sorted with this.
    EXPECT_EQ(SoundFileObject::Compare(sounds[0].get(), nullptr), 0);
    EXPECT_EQ(SoundFileObject::Compare(nullptr, sounds[0].get()), 0);
    EXPECT_EQ(SoundFileObject::Compare(sounds[1].get(), sounds[1].get()), 0);
}

TEST(SoundFileObjectTest, DefinitionsLoadFromTheResourceFolderWithTheirClips) {
    depot::testing::TempFolder folder("depot-sound");
    const auto resources = folder / "Resources";
    std::filesystem::create_directories(resources / "Sounds");
    std::ofstream(folder / "build.json") << R"({"scenes": []})";
    depot::testing::WriteWav(resources / "Sounds" / "Horn.wav", 8000, 1, 16, {0, 1000});
    // The clip is named by its path under Resources without an extension. The leading null checks
    // that a gap survives loading and is skipped.
    std::ofstream(resources / "Sounds" / "HornSound.json") << R"({"type": "SoundFileObject",
        "fields": {"Files": [null, "Sounds/Horn"], "UseLibrary": true, "Priority": "High",
                   "FadeMode": "FadeIn", "SafeName": "horn",
                   "ReverbFilter": {"Enabled": true, "ReverbPreset": "Hangar", "Room": -1000}}})";
    std::ofstream(resources / "Sounds" / "Theme.json") << R"({"type": "SoundFileMusicObject",
        "fields": {"File": "Sounds/Horn", "LoopMode": "LoopWithLoopPoints", "LoopEnd": 12.5}})";

    auto runtime = engine::runtime::RuntimeBuilder(
                       {.assets = folder.Path(), .dataPath = (folder / "data").string()})
                       .Register(framework::RegisterTypes)
                       .Build();
    // The runtime holds the resource system, so this reference is valid only while the runtime
    // lives.
    auto& assets = *runtime->GetSystem<engine::core::Resources>();
    const auto horn = assets.Load<SoundFileObject>("Sounds/HornSound");
    ASSERT_NE(horn, nullptr);
    // Pointer equality shows that the definition and a direct load share one clip object.
    EXPECT_EQ(horn->GetFirstAvailableFile(), assets.Load<engine::audio::AudioClip>("Sounds/Horn"));
    EXPECT_EQ(horn->GetFileCount(), 1);
    EXPECT_EQ(horn->Priority, Priority::High);
    EXPECT_EQ(horn->FadeMode, FadeMode::FadeIn);
    EXPECT_TRUE(horn->ReverbFilter.Enabled);
    EXPECT_EQ(horn->ReverbFilter.ReverbPreset, engine::audio::AudioReverbPreset::Hangar);
    EXPECT_FLOAT_EQ(horn->ReverbFilter.Room, -1000.0f);
    // What the file leaves out keeps the defaults.
    EXPECT_FLOAT_EQ(horn->PitchShift, 0.05f);
    EXPECT_FLOAT_EQ(horn->RelativeVolume, 1.0f);
    EXPECT_FALSE(horn->EchoFilter.Enabled);

    const auto theme = assets.Load<SoundFileMusicObject>("Sounds/Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->LoopMode, LoopMode::LoopWithLoopPoints);
    EXPECT_FLOAT_EQ(theme->LoopEnd, 12.5f);
    EXPECT_EQ(theme->Bpm, 120);
    EXPECT_EQ(theme->Priority, Priority::Default);
    EXPECT_NE(theme->GetFile(), nullptr);
    // A file of the other kind is not read as this one.
    EXPECT_EQ(assets.Load<SoundFileMusicObject>("Sounds/HornSound"), nullptr);
}

}  // namespace
}  // namespace framework::api::sound
