// The sound service on SDL's dummy audio driver: what plays, on which channel, at what gain.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/render/Camera.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "framework/RegisterTypes.h"
#include "framework/api/camera/ICameraManager.h"
#include "framework/sound/SoundLibrary.h"
#include "framework/sound/SoundOperationsService.h"
#include "framework/utilities/UtilitiesPackageInstaller.h"
#include "ioc/Context.h"
#include "ioc/ContextView.h"
#include "ioc/SceneContextRoot.h"
#include "tests/support/TempFolder.h"

namespace framework::sound::test {

// The order matters where a test addresses a sound or track by number. These two enums have names
// registered below, so their members are looked up by name.
enum class TestSound { Beep, Hum, Chirp };
enum class TestTrack { Theme, Other };
// Members without names address the library by their values.
enum class Numbered { First, Second };

}  // namespace framework::sound::test

namespace engine::serial {

// The names have to match the SafeName a test gives its sound. The specialization must stand in
// engine::serial and before the first use that needs it, hence the break in the namespaces.
template <>
struct EnumNames<framework::sound::test::TestSound> {
    using S = framework::sound::test::TestSound;
    static constexpr std::array<std::pair<S, std::string_view>, 3> values{
        {{S::Beep, "Beep"}, {S::Hum, "Hum"}, {S::Chirp, "Chirp"}}};
};
template <>
struct EnumNames<framework::sound::test::TestTrack> {
    using T = framework::sound::test::TestTrack;
    static constexpr std::array<std::pair<T, std::string_view>, 2> values{
        {{T::Theme, "Theme"}, {T::Other, "Other"}}};
};

}  // namespace engine::serial

namespace framework::sound::test {
namespace {

namespace fs = std::filesystem;
using api::sound::FadeMode;
using api::sound::ISoundOperationsService;
using api::sound::Priority;
using api::sound::SoundEnumValue;
using api::sound::SoundFileMusicObject;
using api::sound::SoundFileObject;
using engine::audio::AudioSource;
using engine::core::Ref;
using engine::core::Transform;
using engine::math::Vector3;

// Every frame advances by exactly this much, so the tests count time in frames: 30 are half a
// second and 60 a whole one.
constexpr float Step = 1.0f / 60.0f;

class TestRoot final : public ioc::ContextView {
public:
    // A manual launch leaves the context to the fixture, which adds its bindings by hand after
    // this call.
    void Build() {
        SetContext(ioc::Context::Create<ioc::Context>(
            ioc::ContextStartup::ManualLaunch,
            std::make_unique<ioc::SceneContextRoot>(GetGameObject())));
    }
};

// The camera the listener sits at.
class TestCameraManager final : public api::camera::ICameraManager {
public:
    Ref<engine::render::Camera> Camera() const override { return camera; }
    bool IsCameraLocked() const override { return false; }
    void Focus(const Vector3&, float, bool, std::function<void()>) override {}
    void UnfocusAndRestore(std::function<void()>) override {}
    void SetCameraLockState(bool) override {}
    void TrackPosition(Ref<engine::core::GameObject>, float) override {}
    void StopTrackPosition() override {}
    void StopTrackPositionAndRestore(std::function<void()>) override {}

    // Filled in by SetUp once the camera object exists. It is public so that a test can move the
    // camera that the service measures from.
    Ref<engine::render::Camera> camera;
};

// Shortens the calls below; it takes any of the three enums, with names or without.
template <class T>
SoundEnumValue Of(T member) {
    return SoundEnumValue::Of(member);
}

// A runtime whose first context binds the sound service over a library each test fills, with
// the frame routines it runs on, a camera at the origin and a trace.
class SoundServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed step makes fades and delays depend on the number of frames and not on the
        // speed of the machine. The trace goes into the temporary folder, where Started reads it.
        runtime = engine::runtime::RuntimeBuilder({.assets = fs::path(DEPOT_SOURCE_DIR) / "assets",
                                                   .dataPath = (_temp.Path() / "data").string(),
                                                   .fixedStep = Step,
                                                   .tracePath = TracePath().string()})
                      .Register(framework::RegisterTypes)
                      .Build();
        engine::core::GameObject& rootObject = runtime->CreateGameObject("Root");
        auto& root = rootObject.AddComponent<TestRoot>();
        root.Build();
        context = root.GetContext();
        ioc::InjectionBinder& binder = context->GetInjectionBinder();
        // Binds the runtime's own objects instead of new ones, so that what the service traces
        // ends up in the file that Started reads.
        binder.Bind<engine::core::Random>().ToValue(*runtime->GetSystem<engine::core::Random>());
        binder.Bind<engine::core::Trace>().ToValue(*runtime->GetSystem<engine::core::Trace>());
        auto& utilities = rootObject.AddComponent<utilities::UtilitiesPackageInstaller>();
        utilities.MapDependencies(binder, context->GetMediationBinder(),
                                  context->GetCommandBinder());
        engine::core::GameObject& cameraObject = runtime->CreateGameObject("Camera");
        cameras->camera = &cameraObject.AddComponent<engine::render::Camera>();
        // The binding is for the interface, so the shared pointer is cast first; the fixture keeps
        // the concrete type to reach the camera.
        binder.Bind<api::camera::ICameraManager>().ToValue(
            std::static_pointer_cast<api::camera::ICameraManager>(cameras));
        binder.Bind<SoundLibrary>().ToValue(library);
        // Only bound here and fetched in Service, so a test can still fill the library and set its
        // limits first.
        binder.Bind<ISoundOperationsService>().To<SoundOperationsService>().ToSingleton();
        // These give round numbers for placed sounds: full gain up to 10 units, silence from 30
        // on, and a loss of 0.05 for each unit between.
        library->minDistance = 10.0f;
        library->maxDistance = 30.0f;
    }
    // The service goes first, because it works on objects that belong to the runtime.
    void TearDown() override {
        service.reset();
        runtime.reset();
    }

    fs::path TracePath() { return _temp.Path() / "trace.jsonl"; }

    // A sound of a one-second clip that follows game time unless told otherwise.
    std::shared_ptr<SoundFileObject> Sound(const std::string& name,
                                           Priority priority = Priority::Default,
                                           float seconds = 1.0f) {
        auto sound = std::make_shared<SoundFileObject>();
        sound->SafeName = name;
        sound->File = Clip(seconds);
        sound->Priority = priority;
        sound->PitchShift = 0.0f;
        // The position in this list is also the sound's number: the first one added is 0, the
        // second 1.
        library->sounds.push_back(sound);
        return sound;
    }
    // Ten seconds outlast every test that plays music, so a track that ends there was stopped or
    // replaced. Tracks are numbered in the order they are added, apart from the sounds.
    std::shared_ptr<SoundFileMusicObject> Track(const std::string& name) {
        auto track = std::make_shared<SoundFileMusicObject>();
        track->SafeName = name;
        track->File = Clip(10.0f);
        track->Priority = Priority::Music;
        track->PitchShift = 0.0f;
        track->IgnoreTimeScale = true;
        library->music.push_back(track);
        return track;
    }
    // Mono at 22050 samples a second, so a clip of one second has 22050 samples. Each call makes a
    // new object, and tests tell clips apart by that identity.
    static std::shared_ptr<const engine::audio::AudioClip> Clip(float seconds) {
        return std::make_shared<const engine::audio::AudioClip>(
            "clip", 22050, 1, std::vector<float>(static_cast<size_t>(seconds * 22050.0f), 0.25f));
    }

    // Fetched on first use and then kept, so whatever a test changes in the library before its
    // first call is in place when the service is made.
    ISoundOperationsService& Service() {
        if (!service) {
            service = context->GetInjectionBinder().GetInstance<ISoundOperationsService>();
        }
        return *service;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Frame();
        }
    }
    Transform& Place(const std::string& name, const Vector3& position) {
        Transform& transform = runtime->CreateGameObject(name).GetTransform();
        transform.SetPosition(position);
        return transform;
    }
    // Reads the trace from its beginning, one JSON object a line, and keeps the names of the sound
    // events in order. The result covers the whole test so far and not just the last frames; the
    // tests run a frame before they call it.
    std::vector<std::string> Started() {
        std::vector<std::string> names;
        std::ifstream file(TracePath());
        for (std::string line; std::getline(file, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event["event"] == "sound") {
                names.push_back(event["name"]);
            }
        }
        return names;
    }

    ::depot::testing::TempFolder _temp{"depot-sound"};
    std::unique_ptr<engine::core::Runtime> runtime;
    ioc::Context* context = nullptr;
    std::shared_ptr<TestCameraManager> cameras = std::make_shared<TestCameraManager>();
    // The very object bound in SetUp, so sounds added later by Sound and Track reach the service
    // without another binding.
    std::shared_ptr<SoundLibrary> library = std::make_shared<SoundLibrary>();
    std::shared_ptr<ISoundOperationsService> service;
};

TEST_F(SoundServiceTest, SoundAndMusicChannelsEachHaveAVolumeAndAMuteUnderTheMaster) {
    std::shared_ptr<SoundFileObject> beep = Sound("Beep");
    beep->RelativeVolume = 0.8f;
    Track("Theme");
    ISoundOperationsService& sounds = Service();
    // A loop and a ten-second track both last through the nine cases of two frames each, so a
    // voice that stops was stopped by a volume or a mute.
    AudioSource sound = sounds.PlaySoundLoop(beep);
    AudioSource music = sounds.PlayMusic(Of(TestTrack::Theme));
    struct Case {
        const char* what;
        std::function<void()> change;
        float soundGain;
        float musicGain;
    };
    // The cases build on one another and do not reset. A gain is the product of the sound's own
    // volume, its channel's and the master's: with sound and master at half, 0.8 * 0.5 * 0.5 =
    // 0.2, and the music has 0.25 * 0.5 = 0.125. Unmuting must bring back the volumes set before.
    const Case cases[] = {
        {"as authored", [] {}, 0.8f, 1.0f},
        {"sound at half", [&] { sounds.SetSoundVolume(0.5f); }, 0.4f, 1.0f},
        {"music at 25 percent", [&] { sounds.SetMusicVolume(25); }, 0.4f, 0.25f},
        {"master at half", [&] { sounds.SetMasterVolume(0.5f); }, 0.2f, 0.125f},
        {"sound muted", [&] { sounds.SetSoundChannelMute(true); }, 0.0f, 0.125f},
        {"music muted", [&] { sounds.SetMusicChannelMute(true); }, 0.0f, 0.0f},
        {"both back",
         [&] {
             sounds.SetSoundChannelMute(false);
             sounds.SetMusicChannelMute(false);
         },
         0.2f, 0.125f},
        {"master muted", [&] { sounds.SetMasterChannelMute(true); }, 0.0f, 0.0f},
        {"master back, volumes kept within 0 and 1",
         [&] {
             sounds.SetMasterChannelMute(false);
             // A whole number is a percentage and a float a fraction. 150 percent is held at 1,
             // which brings the music back to 0.25, and -1.0f is held at 0, which silences the
             // sound.
             sounds.SetMasterVolume(150);
             sounds.SetSoundVolume(-1.0f);
         },
         0.0f, 0.25f},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_FLOAT_EQ(sound.GetGain(), c.soundGain) << c.what;
        EXPECT_FLOAT_EQ(music.GetGain(), c.musicGain) << c.what;
        // The gains are read once straight after the change and again after two frames, so a
        // change must act at once and the regular update must not undo it.
        Frames(2);
        // A muted voice keeps playing, silently.
        EXPECT_TRUE(sound.IsPlaying()) << c.what;
        EXPECT_TRUE(music.IsPlaying()) << c.what;
        EXPECT_FLOAT_EQ(sound.GetGain(), c.soundGain) << c.what;
    }
}

TEST_F(SoundServiceTest, WhenEveryVoiceIsTakenTheLeastImportantGivesWayOrTheNewSoundIsRefused) {
    // The music takes one of the three voices, which leaves two for sounds.
    library->maxVoices = 3;
    std::shared_ptr<SoundFileObject> normal = Sound("Beep");
    std::shared_ptr<SoundFileObject> low = Sound("Hum", Priority::Low);
    std::shared_ptr<SoundFileObject> high = Sound("Chirp", Priority::High);
    Track("Theme");
    ISoundOperationsService& sounds = Service();
    AudioSource music = sounds.PlayMusic(Of(TestTrack::Theme));
    AudioSource first = sounds.PlaySound(normal);
    AudioSource second = sounds.PlaySound(normal);
    // Less important than everything playing: nothing gives way.
    AudioSource refused = sounds.PlaySound(low);
    // A refused sound still returns a source, just one that is not attached, so callers need no
    // null check.
    EXPECT_FALSE(refused.IsAttached());
    // As important: the one that has played longest gives way.
    AudioSource third = sounds.PlaySound(normal);
    EXPECT_FALSE(first.IsAttached());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_TRUE(third.IsPlaying());
    // More important sounds take the less important ones' voices first; the music, most
    // important of all, never gives way to a sound.
    AudioSource chirp = sounds.PlaySound(high);
    AudioSource another = sounds.PlaySound(high);
    // The two High sounds have taken the voices of the two Default ones, so only High sounds and
    // the music are left.
    EXPECT_FALSE(second.IsAttached());
    EXPECT_FALSE(third.IsAttached());
    // Now every sound playing is as important as the new one, so the rule of the longest-playing
    // voice applies again and chirp, the older of the two, goes.
    AudioSource andAnother = sounds.PlaySound(high);
    EXPECT_FALSE(chirp.IsAttached());
    EXPECT_TRUE(another.IsPlaying());
    EXPECT_TRUE(andAnother.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(another.GetPriority(), 64);
    Frames(1);
    // Hum is missing because a refused sound is not traced. Sounds that lost their voice later
    // still count: one Theme, three Beep and three Chirp.
    EXPECT_EQ(Started(), (std::vector<std::string>{"Theme", "Beep", "Beep", "Beep", "Chirp",
                                                   "Chirp", "Chirp"}));
}

TEST_F(SoundServiceTest, APlacedSoundFadesWithItsDistanceToTheCameraAndFollowsItsTransform) {
    Sound("Beep");
    ISoundOperationsService& sounds = Service();
    Frames(1);
    // Between 10 and 30 units the gain falls in a straight line, (30 - distance) / 20: 20 units
    // give 0.5 and 25 give 0.25. The places lie on different axes and sides, so only the distance
    // may matter.
    const std::pair<Vector3, float> places[] = {
        {Vector3(0, 0, 5), 1.0f},    {Vector3(0, 10, 0), 1.0f}, {Vector3(20, 0, 0), 0.5f},
        {Vector3(0, 0, -25), 0.25f}, {Vector3(30, 0, 0), 0.0f}, {Vector3(0, 90, 0), 0.0f}};
    for (const auto& [position, gain] : places) {
        // The gain is read before any frame has run, so a distant sound must not start at full
        // volume and be corrected later.
        EXPECT_FLOAT_EQ(sounds.PlaySound(Of(TestSound::Beep), position).GetGain(), gain);
    }
    // Without a transform a sound plays everywhere alike.
    EXPECT_FLOAT_EQ(sounds.PlaySound(Of(TestSound::Beep), nullptr).GetGain(), 1.0f);

    Transform& bus = Place("Bus", Vector3(0, 0, 15));
    AudioSource following = sounds.PlaySound(Of(TestSound::Beep), Ref<Transform>(&bus));
    // The clip lasts only a second; looping makes sure that the source ends because its transform
    // is gone and not because the clip is over.
    following.SetLoop(true);
    EXPECT_FLOAT_EQ(following.GetGain(), 0.75f);
    bus.SetPosition(Vector3(0, 0, 25));
    // A moved transform is picked up by the next frame, not at the moment it moves. The distance
    // goes from 15 to 25 units, so the gain drops from 0.75 to 0.25.
    Frames(1);
    EXPECT_FLOAT_EQ(following.GetGain(), 0.25f);
    EXPECT_EQ(following.GetPosition(), Vector3(0, 0, 25));
    // The camera moves, and the sound with it.
    cameras->camera->GetTransform().SetPosition(Vector3(0, 0, 20));
    Frames(1);
    // The sound is at z 25 and the camera at z 20: 5 units apart, within the range of full gain.
    EXPECT_FLOAT_EQ(following.GetGain(), 1.0f);
    // A loop whose transform is gone stops.
    runtime->Destroy(bus.GetGameObject());
    Frames(2);
    EXPECT_FALSE(following.IsAttached());
}

TEST_F(SoundServiceTest, MusicCrossfadesAndAFadingLoopStopsOnceSilent) {
    Track("Theme");
    Track("Other");
    std::shared_ptr<SoundFileObject> hum = Sound("Hum");
    hum->FadeMode = FadeMode::FadeInAndOut;
    // In frames, the fade in takes 30 and the fade out 60.
    hum->FadeInDuration = 0.5f;
    hum->FadeOutDuration = 1.0f;
    std::shared_ptr<SoundFileObject> beep = Sound("Beep");
    ISoundOperationsService& sounds = Service();

    AudioSource theme = sounds.PlayMusic(Of(TestTrack::Theme));
    // Track 1 is Other, the second one added. It starts silent while Theme is still at full gain.
    AudioSource other = sounds.CrossfadeMusic(1, 1.0f);
    EXPECT_FLOAT_EQ(other.GetGain(), 0.0f);
    // Half of the one-second fade, so both tracks stand near 0.5. The tolerance of 0.02 is a
    // little more than one frame's step of 1/60.
    Frames(30);
    EXPECT_NEAR(theme.GetGain(), 0.5f, 0.02f);
    EXPECT_NEAR(other.GetGain(), 0.5f, 0.02f);
    // Makes 61 frames in all, one more than the fade needs, so that the end does not hang on the
    // rounding of summed steps.
    Frames(31);
    EXPECT_FALSE(theme.IsAttached());
    EXPECT_FLOAT_EQ(other.GetGain(), 1.0f);
    // The track that plays is not started again.
    EXPECT_TRUE(sounds.CrossfadeMusic(Of(TestTrack::Other), 1.0f) == other);
    sounds.PauseMusic();
    EXPECT_FALSE(other.IsPlaying());
    // Playing the paused track resumes the same source instead of starting the music over.
    EXPECT_TRUE(sounds.PlayMusic(Of(TestTrack::Other)) == other);
    EXPECT_TRUE(other.IsPlaying());
    // Theme has already gone, and stopping it by name must not touch the track that plays; without
    // a name the call stops whatever is playing.
    sounds.StopMusic(Of(TestTrack::Theme));
    EXPECT_TRUE(other.IsPlaying());
    sounds.StopMusic();
    EXPECT_FALSE(other.IsAttached());

    AudioSource loop = sounds.PlaySoundLoop(hum);
    EXPECT_FLOAT_EQ(loop.GetGain(), 0.0f);
    Frames(15);
    // This fade is twice as fast, about 0.033 a frame, so the tolerance is wider than for the
    // music.
    EXPECT_NEAR(loop.GetGain(), 0.5f, 0.04f);
    Frames(30);
    EXPECT_FLOAT_EQ(loop.GetGain(), 1.0f);
    // False asks for a gentle stop: the loop goes through its fade out and gives up its voice only
    // when it is silent.
    sounds.StopSoundLoop(Of(TestSound::Hum), false);
    Frames(30);
    EXPECT_NEAR(loop.GetGain(), 0.5f, 0.04f);
    Frames(31);
    EXPECT_FALSE(loop.IsAttached());
    // Without a fade of its own a loop plays out the pass it is in.
    AudioSource plain = sounds.PlaySoundLoop(beep);
    sounds.StopSoundLoopAll(false);
    EXPECT_TRUE(plain.IsPlaying());
    // The source stays and only loses its loop flag, so the clip runs to its end. From then on it
    // counts as an ordinary sound.
    EXPECT_FALSE(plain.GetLoop());
    sounds.StopSoundLoop(Of(TestSound::Beep), true);
    EXPECT_TRUE(plain.IsPlaying());  // no longer a loop
    // Unlike the loop calls above, this also ends sounds that do not loop, and at once.
    sounds.StopAllSounds();
    EXPECT_FALSE(plain.IsAttached());
}

TEST_F(SoundServiceTest, SoundsAreFoundByNameOrNumberDelayedOnRequestAndTracedAsTheyStart) {
    std::shared_ptr<SoundFileObject> beep = Sound("Beep");
    std::shared_ptr<SoundFileObject> hum = Sound("Hum");
    // Half a second, or 30 frames at the fixed step.
    hum->Delay = 0.5f;
    ISoundOperationsService& sounds = Service();
    // Numbered has no registered names, so Second is looked up by its value 1, which is Hum. The
    // source already carries its clip here although the delay has only begun.
    EXPECT_TRUE(sounds.PlaySound(Of(Numbered::Second), Vector3(0.0f)).GetClip() == hum->File);
    EXPECT_TRUE(sounds.PlaySound(0).GetClip() == beep->File);
    // A name missing from the library, a number past its end and a track in an empty list all give
    // an unattached source and do not throw.
    EXPECT_FALSE(sounds.PlaySound(Of(TestSound::Chirp), Vector3(0.0f)).IsAttached());
    EXPECT_FALSE(sounds.PlaySound(7).IsAttached());
    EXPECT_FALSE(sounds.PlayMusic(Of(TestTrack::Theme)).IsAttached());
    Frames(1);
    EXPECT_EQ(Started(), (std::vector<std::string>{"Beep"}));
    // With the frame before, this makes 31, just past the delay of 30. Hum appears in the trace
    // only now, so an event marks when a sound starts and not when it was asked for.
    Frames(30);
    EXPECT_EQ(Started(), (std::vector<std::string>{"Beep", "Hum"}));
}

TEST_F(SoundServiceTest, SoundsOfGameTimeHoldWhileItStandsStillAndOthersPlayOn) {
    // The test runs for only 14 frames, so with ten-second clips neither sound can end by itself
    // and blur the result.
    std::shared_ptr<SoundFileObject> game = Sound("Beep", Priority::Default, 10.0f);
    std::shared_ptr<SoundFileObject> interface = Sound("Hum", Priority::Default, 10.0f);
    interface->IgnoreTimeScale = true;
    ISoundOperationsService& sounds = Service();
    AudioSource held = sounds.PlaySound(game);
    AudioSource free = sounds.PlaySound(interface);
    Frames(2);
    runtime->GetTime().SetPaused(true);
    // One frame passes before the state is read, because the service takes up the pause in its
    // update. The position is noted only after that, so the ten frames below must not move it at
    // all.
    Frames(1);
    EXPECT_FALSE(held.IsPlaying());
    EXPECT_TRUE(free.IsPlaying());
    const float heldAt = held.GetTime();
    Frames(10);
    EXPECT_FLOAT_EQ(held.GetTime(), heldAt);
    EXPECT_GT(free.GetTime(), heldAt);
    // Started while game time stands still, a sound of game time makes no sound at all.
    EXPECT_FALSE(sounds.PlaySound(game).IsAttached());
    EXPECT_TRUE(sounds.PlaySound(interface).IsPlaying());
    runtime->GetTime().SetPaused(false);
    Frames(1);
    // The held sound goes on with the source it had, so code that kept the source can still use it
    // after the pause.
    EXPECT_TRUE(held.IsPlaying());
}

TEST_F(SoundServiceTest, AOneShotIsLetGoWhenItEndsAndALibraryNeverRepeatsItsLastClip) {
    std::shared_ptr<SoundFileObject> beep = Sound("Beep", Priority::Default, 0.1f);
    beep->UseLibrary = true;
    beep->NeverRepeat = true;
    // The empty entries must be skipped, which leaves two clips. With no repeats allowed they have
    // to alternate. They sound the same and differ only as objects, which is enough for the
    // comparison of pointers below.
    beep->Files = {nullptr, Clip(0.1f), Clip(0.1f), nullptr};
    ISoundOperationsService& sounds = Service();
    std::shared_ptr<const engine::audio::AudioClip> last;
    // Twelve plays make chance unlikely: an even draw between two clips without the rule would
    // avoid a repeat in only 1 of 2048 runs.
    for (int i = 0; i < 12; ++i) {
        AudioSource source = sounds.PlaySound(beep);
        ASSERT_TRUE(source.GetClip() != nullptr);
        // In the first round last is still null, so any clip passes; the rule is tested from the
        // second round on.
        EXPECT_NE(source.GetClip(), last);
        last = source.GetClip();
        // Twelve frames are 0.2 seconds, twice the clip's length, so every round starts with the
        // previous voice already let go.
        Frames(12);
        EXPECT_FALSE(source.IsAttached());
    }
}

}  // namespace
}  // namespace framework::sound::test
