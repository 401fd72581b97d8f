/*
 * Checks how a facility's price and income follow from its level, and how a purchase moves money,
 * level and notifications together. The first tests build a bare model from a default definition
 * and drive its level directly. The purchase tests run against a started economy with two linked
 * facilities, where the outcome depends on the money held, the facility's own top level and the
 * level of its master. Listeners record what was announced, so a refusal has to leave both the
 * state and the recordings untouched.
 */
#include "game/facilities/FacilityModel.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "tests/game/facilities/EconomyFixture.h"

namespace game::facilities {
namespace {

// Prices and incomes are accumulated one level at a time in single precision, so level 5 earns
// 1.5999999f rather than 1.6f and level 20's upgrade costs 711.58844f rather than the
// 711.588562f of a power computed in double. The next purchase pays the buy cost until level 1.
TEST(FacilityModelTest, LevelDataIsAccumulatedStepByStepInSinglePrecision) {
    struct Case {
        int level;
        float upgradeCost;
        float income;
        float nextPrice;
    };
    // From level 1 the price grows by a factor and the income by a fixed step: level 3 costs 50 *
    // 1.15 * 1.15 = 66.125 and earns 1 + 2 * 0.15 = 1.3, give or take float rounding.
    const std::vector<Case> cases = {
        {0, 50.0f, 1.0f, 500.0f},
        {1, 50.0f, 1.0f, 50.0f},
        {2, 57.5f, 1.14999998f, 57.5f},
        {3, 66.125f, 1.29999995f, 66.125f},
        {5, 87.4503098f, 1.5999999f, 87.4503098f},
        {20, 711.58844f, 3.8500011f, 711.58844f},
    };
    FacilityModel model(std::make_shared<FacilityScriptable>(), {}, {});
    for (const Case& c : cases) {
        // One model serves all rows, so each call must restart from the authored values instead of
        // continuing from the row before.
        model.CalculateCurrentData(c.level);
        EXPECT_EQ(model.currentLevel(), c.level);
        // The comparison is exact on purpose: reordering the arithmetic or widening it to double
        // shows up here.
        EXPECT_EQ(model.currentUpgradeCost(), c.upgradeCost) << "level " << c.level;
        EXPECT_EQ(model.currentIncome(), c.income) << "level " << c.level;
        EXPECT_EQ(model.NextPrice(), c.nextPrice) << "level " << c.level;
    }
}

// However a level past MaxLevel reaches the model, its price and income are MaxLevel's, found
// without a step per level.
TEST(FacilityModelTest, LevelsPastMaxLevelCostWhatMaxLevelCosts) {
    FacilityModel model(std::make_shared<FacilityScriptable>(), {}, {});
    model.CalculateCurrentData(std::numeric_limits<int>::max());
    EXPECT_EQ(model.currentUpgradeCost(), 711.58844f);
    EXPECT_EQ(model.currentIncome(), 3.8500011f);
}

TEST(FacilityModelTest, GetNextLevelStopsAtMaxLevel) {
    auto definition = std::make_shared<FacilityScriptable>();
    definition->MaxLevel = 3;
    FacilityModel model(definition, {}, {});
    model.CalculateCurrentData(2);
    std::vector<int> heard;
    model.OnUpgrade().Add([&](int level) { heard.push_back(level); });
    // The first call goes from 2 to 3 and is announced; the second finds the model at MaxLevel and
    // changes nothing, so the listener hears a single 3.
    model.GetNextLevel();
    model.GetNextLevel();
    EXPECT_EQ(model.currentLevel(), 3);
    EXPECT_EQ(model.currentUpgradeCost(), 66.125f);
    EXPECT_EQ(model.currentIncome(), 1.29999995f);
    EXPECT_EQ(heard, std::vector<int>{3});
}

class PurchaseTest : public testing::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // With MaxLevel 4 the bus takes one purchase and three upgrades before it refuses.
        Define("Bus", R"({"facilityClass": {"module": 1, "type": 2}, "MaxLevel": 4})");
        Define("Seat", R"({"facilityClass": {"module": 1, "type": 1},
                           "masterScriptable": "Facilities/Bus"})");
        Start();
        // Sorted by type: the seat comes first.
        seat = Model(0);
        bus = Model(1);
        // The models exist only once the economy has started, so the listeners are attached last.
        gameData->OnMoneyChange().Add([this](float money) { heardMoney.push_back(money); });
        bus->OnBuy().Add([this] { ++buys; });
        bus->OnUpgrade().Add([this](int level) { upgrades.push_back(level); });
    }

    std::shared_ptr<FacilityModel> seat;
    std::shared_ptr<FacilityModel> bus;
    std::vector<float> heardMoney;
    int buys = 0;
    std::vector<int> upgrades;
};

TEST_F(PurchaseTest, BuyingWithExactlyTheBuyCostSucceedsAndOneUnitLessIsRefused) {
    gameData->SetMoney(499.0f);
    // Setting the money notifies too, so the recording is emptied to leave only what the purchase
    // causes.
    heardMoney.clear();
    // Starts as true so that the false below proves a refused call writes the flag as well.
    bool isBuy = true;
    EXPECT_FALSE(bus->TryBuyUpgrade(isBuy));
    EXPECT_FALSE(isBuy);
    EXPECT_EQ(gameData->Money(), 499.0f);
    EXPECT_EQ(bus->currentLevel(), 0);
    EXPECT_TRUE(heardMoney.empty());
    EXPECT_EQ(buys, 0);

    gameData->SetMoney(500.0f);
    heardMoney.clear();
    EXPECT_TRUE(bus->TryBuyUpgrade(isBuy));
    EXPECT_TRUE(isBuy);
    EXPECT_EQ(gameData->Money(), 0.0f);
    EXPECT_EQ(heardMoney, std::vector<float>{0.0f});
    EXPECT_EQ(bus->currentLevel(), 1);
    EXPECT_TRUE(balance->GetBoughtState(bus->facilityScriptable()->facilityClass));
    EXPECT_EQ(buys, 1);
    // Reaching level 1 is announced as a buy, not as an upgrade.
    EXPECT_TRUE(upgrades.empty());
    // Level 1 keeps the price and income computed for level 0.
    EXPECT_EQ(bus->currentUpgradeCost(), 50.0f);
    EXPECT_EQ(bus->currentIncome(), 1.0f);
}

TEST_F(PurchaseTest, UpgradesPayTheCurrentPriceUntilMaxLevelWhichIsRefusedEvenWhenAffordable) {
    gameData->SetMoney(10000.0f);
    bool isBuy = true;
    ASSERT_TRUE(bus->TryBuyUpgrade(isBuy));
    ASSERT_TRUE(isBuy);
    EXPECT_TRUE(bus->TryBuyUpgrade(isBuy));
    EXPECT_FALSE(isBuy);
    EXPECT_EQ(gameData->Money(), 10000.0f - 500.0f - 50.0f);
    EXPECT_EQ(bus->currentUpgradeCost(), 57.5f);
    EXPECT_EQ(bus->currentIncome(), 1.14999998f);
    EXPECT_TRUE(bus->TryBuyUpgrade(isBuy));
    EXPECT_TRUE(bus->TryBuyUpgrade(isBuy));
    EXPECT_EQ(upgrades, (std::vector<int>{2, 3, 4}));
    const float before = gameData->Money();
    // The balance is still 9326.375 here, so only the level limit can be the reason for the
    // refusal.
    EXPECT_FALSE(bus->TryBuyUpgrade(isBuy));
    EXPECT_EQ(gameData->Money(), before);
    EXPECT_EQ(bus->currentLevel(), 4);
}

TEST_F(PurchaseTest, ADependentIsGatedByItsMastersLevel) {
    gameData->SetMoney(100000.0f);
    bool isBuy = false;
    // The bus is at level 0, as is the seat, so the seat cannot be bought however much money there
    // is.
    EXPECT_FALSE(seat->TryBuyUpgrade(isBuy));
    EXPECT_EQ(gameData->Money(), 100000.0f);
    EXPECT_EQ(seat->masterScriptable(), bus);

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(bus->TryBuyUpgrade(isBuy));
    }
    ASSERT_EQ(bus->currentLevel(), 3);
    EXPECT_TRUE(seat->TryBuyUpgrade(isBuy));
    EXPECT_TRUE(isBuy);
    EXPECT_TRUE(seat->TryBuyUpgrade(isBuy));
    EXPECT_TRUE(seat->TryBuyUpgrade(isBuy));
    EXPECT_EQ(seat->currentLevel(), 3);
    const float before = gameData->Money();
    // A dependent may catch up with its master but not pass it: seat and bus are both at 3, and
    // the seat's own MaxLevel is the higher default.
    EXPECT_FALSE(seat->TryBuyUpgrade(isBuy));
    EXPECT_EQ(seat->currentLevel(), 3);
    EXPECT_EQ(gameData->Money(), before);
}

}  // namespace
}  // namespace game::facilities
