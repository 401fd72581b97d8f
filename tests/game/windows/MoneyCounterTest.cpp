#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "game/windows/MoneyCounterUIMediator.h"
#include "tests/game/windows/PopupFixture.h"

namespace game::windows {
namespace {

// Steps of a quarter second: 80 frames make one income period.
constexpr float Step = 0.25f;
constexpr int FramesPerPeriod = static_cast<int>(MoneyCounterUIMediator::IncomePeriod / Step);

class MoneyCounterTest : public testing::PopupFixture {
protected:
    // The counter pays the red bus (not bought) and the office (authored at level 1).
    void StartPaying() {
        Start(Step);
        ASSERT_NE(Counter(), nullptr);
        Counter()->facilityForMoney = {Model("Facilities/RedBus")->facilityScriptable(),
                                       Model("Facilities/Office")->facilityScriptable()};
        Get<facilities::GameDataModel>()->OnMoneyChange().Add([this](float) { ++changes; });
    }
    std::string Text() { return TextOf(Counter()->moneyText); }
    float Money() { return Get<facilities::GameDataModel>()->Money(); }

    int changes = 0;
};

TEST_F(MoneyCounterTest, TheCounterShowsTheLoadedMoneyAsSoonAsItIsOpen) {
    Start();
    ASSERT_NE(Counter(), nullptr);
    EXPECT_EQ(Text(), "2K");
    EXPECT_TRUE(Counter()->facilityForMoney.empty());
}

TEST_F(MoneyCounterTest, OnlyBoughtFacilitiesOfTheListPayEachPeriodOneChangeEach) {
    StartPaying();
    // The counter opened on the first frames of the scene; its routine counts from there.
    Frames(FramesPerPeriod - 4);
    EXPECT_FLOAT_EQ(Money(), 2000.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(Money(), 2001.0f);  // the office only
    EXPECT_EQ(changes, 1);

    // A purchase shows at once; the bus pays from the next period on.
    bool isBuy = false;
    ASSERT_TRUE(Model("Facilities/RedBus")->TryBuyUpgrade(isBuy));
    EXPECT_EQ(Text(), "1.5K");
    changes = 0;
    Frames(FramesPerPeriod);
    EXPECT_FLOAT_EQ(Money(), 1503.0f);  // 1501 + the bus's 1 + the office's 1
    EXPECT_EQ(changes, 2);
    // A facility off the list never pays, whatever its level.
    Model("Facilities/RedBusSeat1")->CalculateCurrentData(5);
    Frames(FramesPerPeriod);
    EXPECT_FLOAT_EQ(Money(), 1505.0f);
}

TEST_F(MoneyCounterTest, PausedGameTimePausesTheIncome) {
    StartPaying();
    runtime->GetTime().SetTimeScale(0.0f);
    Frames(3 * FramesPerPeriod);
    EXPECT_FLOAT_EQ(Money(), 2000.0f);
    runtime->GetTime().SetTimeScale(1.0f);
    Frames(FramesPerPeriod);
    EXPECT_FLOAT_EQ(Money(), 2001.0f);
}

// A developer shortcut: debug builds have it, release builds (what players get) do not.
TEST_F(MoneyCounterTest, TheMKeyAddsAHundredInDebugBuildsOnly) {
    Start();
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_m;
    input->GetInput().PushEvent(press);
    Frames(2);
#ifdef NDEBUG
    EXPECT_FLOAT_EQ(Get<facilities::GameDataModel>()->Money(), 2000.0f);
#else
    EXPECT_FLOAT_EQ(Get<facilities::GameDataModel>()->Money(), 2100.0f);
    EXPECT_EQ(TextOf(Counter()->moneyText), "2.1K");
#endif
}

TEST_F(MoneyCounterTest, AHiddenCounterPaysAgainOnceItIsShownAgain) {
    StartPaying();
    Counter()->GetGameObject().SetActive(false);
    Frames(2 * FramesPerPeriod);
    EXPECT_FLOAT_EQ(Money(), 2000.0f);
    Counter()->GetGameObject().SetActive(true);
    Frames(FramesPerPeriod);
    EXPECT_FLOAT_EQ(Money(), 2001.0f);
}

}  // namespace
}  // namespace game::windows
