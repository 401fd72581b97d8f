/*
 * Drives the settings popup through the running game: keys and clicks go in, and the view's texts,
 * the clock, the money, the report and the saved preferences are read back. Press feeds a key
 * through the input system, Settings looks up the open popup, and the two other helpers read the
 * report and the game time. Start has to come before any of them, since they work on the runtime
 * it builds. Resetting the runtime and calling Start again stands for a restart, with the files on
 * disk carried over.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/sound/SoundLibrary.h"
#include "game/sound/SettingsModel.h"
#include "game/windows/SettingsPopupView.h"
#include "tests/game/windows/PopupFixture.h"

namespace game::windows {
namespace {

class SettingsPopupTest : public testing::PopupFixture {
protected:
    // Down in one frame, up in the next.
    void Press(SDL_Keycode key) {
        // One event serves for both halves, so the release carries the same key as the press. Each
        // half gets its own frame, so the game sees the key held in one and let go in the next.
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        input->GetInput().PushEvent(event);
        Frames(1);
        event.type = SDL_KEYUP;
        input->GetInput().PushEvent(event);
        Frames(1);
    }
    // Null when the layer is empty or holds another view, so the tests use it both to reach the
    // popup and to check that it is closed. Ask again after a close or a restart.
    SettingsPopupView* Settings() {
        return dynamic_cast<SettingsPopupView*>(OpenWindow(GameWindowLayers::SettingsPopup));
    }
    nlohmann::ordered_json SettingsReport() { return report->Collect()["settings"]; }
    double GameTime() { return runtime->GetTime().GameTime(); }
};

TEST_F(SettingsPopupTest, EscOrBackWithNoPopupOpenShowsTheSettingsAndTheGamePausesUntilTheyClose) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        Start();
        Press(key);
        ASSERT_NE(Settings(), nullptr);
        EXPECT_TRUE(runtime->GetTime().IsPaused());
        const double stood = GameTime();
        const double timeline = runtime->GetTime().Timeline();
        // Longer than an income period: nothing is paid while the game stands.
        Frames(25 * 60);
        EXPECT_EQ(GameTime(), stood);
        // 1500 frames at about 60 a second make 25 s; the bound of 24 leaves room for rounding.
        // Timeline runs on through the pause, while GameTime must stay exactly equal.
        EXPECT_GT(runtime->GetTime().Timeline(), timeline + 24.0);
        EXPECT_FLOAT_EQ(Get<facilities::GameDataModel>()->Money(), 2000.0f);
        // The same key closes them again, like any popup.
        Press(key);
        EXPECT_EQ(Settings(), nullptr);
        EXPECT_FALSE(runtime->GetTime().IsPaused());
        Frames(1);
        EXPECT_GT(GameTime(), stood);
        // Ends this game so that the second key meets a fresh one, with the starting money and no
        // popup.
        runtime.reset();
    }
}

TEST_F(SettingsPopupTest, EscClosesAnOpenPopupFirstAndOpensNothing) {
    Start();
    TapFacility("RedBus");
    ASSERT_NE(Popup(), nullptr);
    Press(SDLK_ESCAPE);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Settings(), nullptr);
    EXPECT_FALSE(runtime->GetTime().IsPaused());
}

TEST_F(SettingsPopupTest, TheControlsSetTheVolumesAndMuteWhichTheNextStartFindsAgain) {
    Start();
    EXPECT_EQ(SettingsReport(), (nlohmann::ordered_json{
                                    {"musicVolume", 1.0}, {"soundVolume", 1.0}, {"mute", false}}));
    Press(SDLK_ESCAPE);
    SettingsPopupView* settings = Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(TextOf(settings->musicValueText), "100%");
    EXPECT_EQ(TextOf(settings->muteText), "Sound: on");
    settings->musicSlider->SetValue(0.25f);
    settings->soundSlider->SetValue(0.6f);
    EXPECT_EQ(TextOf(settings->musicValueText), "25%");
    EXPECT_EQ(TextOf(settings->soundValueText), "60%");

    // What the sound service makes of them: a sound of the library at its relative volume.
    auto sounds = Get<framework::api::sound::ISoundOperationsService>();
    // A sound's gain is the volume setting times its own relative volume, so the expected value is
    // built from the library entry instead of a fixed number.
    const float relative = Get<framework::sound::SoundLibrary>()->sounds.at(2)->RelativeVolume;
    engine::audio::AudioSource click = sounds->PlaySoundLoop(2);
    EXPECT_FLOAT_EQ(click.GetGain(), 0.6f * relative);
    Click(settings->muteButton);
    EXPECT_EQ(TextOf(settings->muteText), "Sound: off");
    // The loop is already playing when mute is clicked, so this shows that mute reaches running
    // sources and not just later ones.
    EXPECT_FLOAT_EQ(click.GetGain(), 0.0f);
    // 0.25 is exact in binary, but 0.6 is not: the stored float widened to double differs from the
    // double 0.6, hence the f suffix here.
    EXPECT_EQ(SettingsReport(), (nlohmann::ordered_json{
                                    {"musicVolume", 0.25}, {"soundVolume", 0.6f}, {"mute", true}}));
    // Closing writes them.
    Click(settings->CloseButton);
    Frames(1);
    ASSERT_EQ(Settings(), nullptr);
    nlohmann::json prefs;
    std::ifstream(assets / "data/prefs.json") >> prefs;
    EXPECT_TRUE(prefs.dump().find(sound::SettingsModel::MusicVolumeKey) != std::string::npos)
        << prefs.dump();

    // The second game can know these values only from what closing the popup wrote.
    runtime.reset();
    Start();
    EXPECT_EQ(SettingsReport()["musicVolume"], 0.25);
    EXPECT_EQ(SettingsReport()["mute"], true);
    EXPECT_FLOAT_EQ(Get<framework::api::sound::ISoundOperationsService>()->PlaySound(2).GetGain(),
                    0.0f);
    Press(SDLK_ESCAPE);
    ASSERT_NE(Settings(), nullptr);
    EXPECT_FLOAT_EQ(Settings()->musicSlider->GetValue(), 0.25f);
    EXPECT_FLOAT_EQ(Settings()->soundSlider->GetValue(), 0.6f);
    EXPECT_EQ(TextOf(Settings()->muteText), "Sound: off");
}

TEST_F(SettingsPopupTest, ResetAsksFirstAndOnlyTheConfirmationStartsTheGameOver) {
    Start();
    bool isBuy = false;
    ASSERT_TRUE(Model("Facilities/RedBus")->TryBuyUpgrade(isBuy));
    Press(SDLK_ESCAPE);
    SettingsPopupView* settings = Settings();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->confirmPanel->ActiveSelf());
    Click(settings->resetButton);
    EXPECT_TRUE(settings->confirmPanel->ActiveSelf());
    Click(settings->cancelResetButton);
    EXPECT_FALSE(settings->confirmPanel->ActiveSelf());
    Frames(2);
    // 2000 at the start less 500 for the bus. Cancelling must leave both the money and the level
    // of the purchase as they were.
    EXPECT_FLOAT_EQ(Get<facilities::GameDataModel>()->Money(), 1500.0f);
    EXPECT_EQ(Model("Facilities/RedBus")->currentLevel(), 1);
    // The question starts hidden at the next opening, whatever was left.
    Click(settings->resetButton);
    // The first press closes the popup with the question still showing, the second opens it again.
    Press(SDLK_ESCAPE);
    Press(SDLK_ESCAPE);
    ASSERT_NE(Settings(), nullptr);
    EXPECT_FALSE(settings->confirmPanel->ActiveSelf());

    Click(settings->resetButton);
    Click(settings->confirmResetButton);
    // The reset loads the scene anew, which takes a few frames; the checks below need the new
    // scene and its models.
    Frames(3);
    EXPECT_EQ(scenes->GetActiveSceneBuildIndex(), 1);
    EXPECT_FALSE(runtime->GetTime().IsPaused());
    EXPECT_EQ(Settings(), nullptr);
    EXPECT_FLOAT_EQ(Get<facilities::GameDataModel>()->Money(), 2000.0f);
    EXPECT_EQ(Model("Facilities/RedBus")->currentLevel(), 0);
    EXPECT_NE(Counter(), nullptr);
    // The new game is what was saved, so a restart finds it too.
    runtime.reset();
    Start();
    EXPECT_FLOAT_EQ(Get<facilities::GameDataModel>()->Money(), 2000.0f);
}

}  // namespace
}  // namespace game::windows
