#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "game/facilities/FacilityEffectsView.h"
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

// The counter says what a tick pays and fills its bar towards the next tick; at the tick the
// money counts up to its new value, the gain rises from the counter, and every bought facility
// of the list on screen shows a coin, from a pool copied at load (one per facility) that no tick
// grows.
TEST_F(MoneyCounterTest, TheCounterShowsTheTicksIncomeItsProgressAndTheGain) {
    Define("Office", R"({"facilityClass": {"module": "Office", "type": "Office", "index": 0},
        "FacilityName": "Office", "ModuleTitle": "Office", "BuyCost": 800, "UpgradeCost": 100,
        "MaxLevel": 20, "CurrentLevel": 1, "PassiveEarn": 500})");
    StartPaying();
    MoneyCounterUIView& counter = *Counter();
    auto& effects = *Object("Canvas/FacilityEffects").GetComponent<facilities::FacilityEffectsView>();
    const int kept = effects.CoinsMade();
    EXPECT_GE(kept, 2);  // the office and the red bus at least
    Frames(1);  // shows the new list's income
    EXPECT_EQ(TextOf(counter.incomeText), "+500 per 20 s");

    Frames(FramesPerPeriod / 2 - 1);
    EXPECT_NEAR(counter.tickBar->GetFillAmount(), 0.5f, 2.0f / FramesPerPeriod);
    EXPECT_FALSE(counter.gainText->GetGameObject().ActiveSelf());
    Frames(FramesPerPeriod / 2 - 1);
    EXPECT_GT(counter.tickBar->GetFillAmount(), 0.95f);

    Frames(1);  // the tick
    EXPECT_FLOAT_EQ(Money(), 2500.0f);
    EXPECT_NE(Text(), "2K");  // counting, a quarter second in
    EXPECT_NE(Text(), "2.5K");
    ASSERT_TRUE(counter.gainText->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(counter.gainText), "+500");
    EXPECT_EQ(effects.CoinsShown(), 1);  // the office; the red bus is not bought
    Frames(1);
    EXPECT_LT(counter.tickBar->GetFillAmount(), 0.05f);
    EXPECT_EQ(Text(), "2.5K");  // half a second of counting
    Frames(5);  // the gain and the coin have risen and gone
    EXPECT_FALSE(counter.gainText->GetGameObject().ActiveSelf());
    EXPECT_EQ(effects.CoinsShown(), 0);

    // A purchase shows at once, and in the income; the next tick pops a coin at both from the
    // same pool.
    bool isBuy = false;
    ASSERT_TRUE(Model("Facilities/RedBus")->TryBuyUpgrade(isBuy));
    EXPECT_EQ(Text(), "2K");
    Frames(1);
    EXPECT_EQ(TextOf(counter.incomeText), "+501 per 20 s");
    Frames(FramesPerPeriod - 7);
    EXPECT_EQ(effects.CoinsShown(), 2);
    EXPECT_EQ(effects.CoinsMade(), kept);
    Frames(5);
    Frames(FramesPerPeriod);
    EXPECT_EQ(effects.CoinsMade(), kept);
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
