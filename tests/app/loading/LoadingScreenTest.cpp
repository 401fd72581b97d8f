#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/app/loading/LoadingScreenFixture.h"

namespace app::loading {
namespace {

using testing::ScreenParts;

class LoadingScreenTest : public testing::LoadingScreenFixture {};

// A boot command the manifest can list.
class Step : public ioc::Command {
public:
    void Execute() override {}
};

TEST_F(LoadingScreenTest, BarsStartAtZeroOfTheStepsAndTheStageFollowsThePlainBar) {
    Start();
    struct Case {
        int commands;
        int cursor;
        float plain;
        const char* stage;
    };
    // Eight stage names; the plain bar's maximum is one less than the commands, at least 1.
    const std::vector<Case> cases{
        {5, 0, 1, "two"},    // 1 / 4 of eight names
        {5, 1, 2, "four"},   //
        {5, 2, 3, "six"},    //
        {5, 6, 4, "eight"},  // beyond the end: the last name, the bar full
        {1, 0, 1, "eight"},  // only the scene load: both steps show a full bar
        {1, 1, 1, "eight"},  //
        {3, 0, 1, "four"},   //
        {12, 0, 1, "one"},   // 1 / 11 of eight names rounds up to the first
    };
    for (const Case& c : cases) {
        initialize->Dispatch(c.commands);
        EXPECT_FLOAT_EQ(Bar("Plain").GetValue(), 0.0f);
        EXPECT_FLOAT_EQ(Bar("Plain").GetMaxValue(), std::max(1.0f, c.commands - 1.0f));
        EXPECT_FLOAT_EQ(Bar("Animated").GetMaxValue(), Bar("Plain").GetMaxValue());
        update->Dispatch(c.cursor);
        EXPECT_FLOAT_EQ(Bar("Plain").GetValue(), c.plain) << c.commands << " " << c.cursor;
        EXPECT_EQ(TextOf("StageA"), c.stage) << c.commands << " " << c.cursor;
        EXPECT_EQ(TextOf("StageB"), c.stage);
        // The animated bar only heads for it.
        EXPECT_FLOAT_EQ(Bar("Animated").GetValue(), 0.0f);
    }
    EXPECT_EQ(TextOf("Command"), "");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(LoadingScreenTest, TheAnimatedBarGlidesAtASpeedSetByItsDistanceWhenEachStepBegins) {
    struct Speed {
        float distance;
        float speed;
    };
    for (const Speed& s :
         std::vector<Speed>{{6, 3}, {3, 1.5f}, {2.5f, 0.625f}, {1, 0.25f}, {0.5f, 0.05f}, {0, 0}}) {
        EXPECT_FLOAT_EQ(LoadingScreenView::AnimationSpeed(s.distance), s.speed) << s.distance;
    }

    Start();
    initialize->Dispatch(11);
    update->Dispatch(4);  // towards 5 from 0: 2.5 a second
    Frames(60);
    EXPECT_NEAR(Bar("Animated").GetValue(), 2.5f, 1e-3f);
    // A new step replaces the running animation, its speed from where the bar is now:
    // 3.5 to go, 1.75 a second.
    update->Dispatch(5);
    Frames(60);
    EXPECT_NEAR(Bar("Animated").GetValue(), 4.25f, 1e-3f);
    // The last stretch is slow (1.75 to go, 0.4375 a second) and never overshoots; the bar
    // runs on the unscaled clock, so a paused game does not hold it.
    runtime->GetTime().SetTimeScale(0.0f);
    update->Dispatch(5);
    Frames(60);
    EXPECT_NEAR(Bar("Animated").GetValue(), 4.6875f, 1e-3f);
    Frames(600);
    EXPECT_FLOAT_EQ(Bar("Animated").GetValue(), 6.0f);
}

TEST_F(LoadingScreenTest, HidingFillsTheBarsThenFadesAndDestroysTheScreen) {
    Start();
    initialize->Dispatch(4);
    update->Dispatch(0);
    update->Dispatch(1);
    hide->Dispatch();
    EXPECT_FLOAT_EQ(Bar("Plain").GetValue(), 3.0f);
    EXPECT_EQ(TextOf("Command"), "eight");
    // Nothing follows the boot any more.
    EXPECT_EQ(initialize->ListenerCount(), 0u);
    EXPECT_EQ(update->ListenerCount(), 0u);
    EXPECT_EQ(hide->ListenerCount(), 0u);
    update->Dispatch(0);
    EXPECT_FLOAT_EQ(Bar("Plain").GetValue(), 3.0f);

    // The animated bar fills over half the hide time (1.25 s), the fade waits 0.5 s first.
    Frames(29);
    EXPECT_LT(Bar("Animated").GetValue(), 3.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Frames(9);
    EXPECT_FLOAT_EQ(Bar("Animated").GetValue(), 3.0f);
    EXPECT_LT(Alpha(), 1.0f);
    Frames(60);
    ASSERT_NE(View(), nullptr);
    EXPECT_GT(Alpha(), 0.0f);
    Frames(20);
    EXPECT_EQ(View(), nullptr);
    const std::string trace = Trace();
    EXPECT_NE(trace.find(R"("event":"loading-screen","state":"shown","value":0,"max":3)"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find(R"("state":"progress","value":2,"max":3)"), std::string::npos);
    EXPECT_NE(trace.find(R"("state":"hidden","value":3,"max":3)"), std::string::npos);
}

TEST_F(LoadingScreenTest, MissingPartsAreSkippedAndTheScreenStillGoes) {
    ScreenParts parts;
    parts.bars = false;
    parts.stageTexts = false;
    parts.canvasGroup = false;
    Start(parts);
    initialize->Dispatch(3);
    update->Dispatch(0);
    hide->Dispatch();
    EXPECT_EQ(TextOf("StageA"), "");
    EXPECT_EQ(TextOf("Command"), "");
    EXPECT_FLOAT_EQ(Bar("Plain").GetValue(), 0.0f);
    Frames(100);
    ASSERT_NE(View(), nullptr);
    Frames(10);
    EXPECT_EQ(View(), nullptr);
}

TEST_F(LoadingScreenTest, WithoutStageNamesTheTextsAreLeftAlone) {
    ScreenParts parts;
    parts.stageNames = "[]";
    Start(parts);
    initialize->Dispatch(3);
    update->Dispatch(0);
    hide->Dispatch();
    EXPECT_FLOAT_EQ(Bar("Plain").GetValue(), 2.0f);
    EXPECT_EQ(TextOf("StageA"), "");
    EXPECT_EQ(TextOf("Command"), "");
}

TEST_F(LoadingScreenTest, AScreenThatIsNotLoadedOnStartGoesAtOnceAndFollowsNothing) {
    ScreenParts parts;
    parts.loadOnStart = false;
    Start(parts);
    EXPECT_EQ(initialize->ListenerCount(), 0u);
    EXPECT_EQ(update->ListenerCount(), 0u);
    EXPECT_EQ(hide->ListenerCount(), 0u);
    runtime->Frame();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Trace().find("loading-screen"), std::string::npos);
}

TEST_F(LoadingScreenTest, AScreenThatRegistersLateCatchesUpWithTheBoot) {
    // Two of three commands have run: the logging step of the third was the last.
    manifest->Add(ioc::CommandEntry::Of<Step>());
    manifest->Add(ioc::CommandEntry::Of<Step>());
    manifest->Add(ioc::CommandEntry::Of<Step>());
    manifest->SetCursor(3);
    Start();
    EXPECT_FLOAT_EQ(Bar("Plain").GetMaxValue(), 2.0f);
    EXPECT_FLOAT_EQ(Bar("Plain").GetValue(), 2.0f);
    EXPECT_EQ(TextOf("StageA"), "eight");
    EXPECT_EQ(hide->ListenerCount(), 1u);
    hide->Dispatch();
    Frames(120);
    EXPECT_EQ(View(), nullptr);
}

TEST_F(LoadingScreenTest, AScreenThatRegistersAfterTheBootHidesAtOnce) {
    manifest->Add(ioc::CommandEntry::Of<Step>());
    manifest->SetCursor(2);
    Start();
    EXPECT_FLOAT_EQ(Bar("Plain").GetValue(), 1.0f);
    EXPECT_EQ(TextOf("Command"), "eight");
    EXPECT_EQ(hide->ListenerCount(), 0u);
    Frames(120);
    EXPECT_EQ(View(), nullptr);
}

}  // namespace
}  // namespace app::loading
