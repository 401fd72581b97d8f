// The simulated player on small folders of definitions: what it buys and when, how the money
// counter's list and the game's quit and restart decide the income, and dead ends.

#include <string>
#include <vector>

#include "tests/tools/balance/BalanceFixture.h"
#include "tools/balance/Summary.h"

namespace tools::balance {
namespace {

namespace fs = std::filesystem;
using testing::BalanceFixture;
using Strings = std::vector<std::string>;

using BalanceSimulationTest = BalanceFixture;

TEST_F(BalanceSimulationTest, PaysEveryTickAndBuysTheCheapestAllowedPurchaseAtOnce) {
    // The seat is cheapest but waits for its master; the bus pays 10 per tick, then 15.
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "BuyCost": 2000,
                      "PassiveEarn": 10, "PassiveEarnFactor": 5, "UpgradeCost": 100,
                      "UpgradeCostFactor": 2, "MaxLevel": 2})");
    Define("Seat", R"({"facilityClass": {"module": 1, "type": 1}, "BuyCost": 50,
                       "PassiveEarn": 1, "MaxLevel": 1, "masterScriptable": "Facilities/Bus"})");
    const FacilitySet facilities = Load();
    const RunRecord record = Play(facilities, "cheapest", 3600.0);
    EXPECT_EQ(Bought(record), (Strings{"Bus 1", "Seat 1", "Bus 2"}));
    ASSERT_EQ(record.purchases.size(), 3u);
    EXPECT_EQ(record.purchases[0].time, 0.0);
    EXPECT_EQ(record.purchases[0].incomePerTick, 10.0f);
    // 50 after five ticks of 10; the upgrade for 100 after ten more ticks of 11.
    EXPECT_EQ(record.purchases[1].time, 100.0);
    EXPECT_EQ(record.purchases[2].time, 300.0);
    EXPECT_EQ(record.purchases[2].price, 100.0f);
    EXPECT_EQ(record.purchases[2].incomePerTick, 16.0f);
    // Everything at its maximum ends the run there.
    EXPECT_TRUE(record.everythingAtMax);
    EXPECT_EQ(record.time, 300.0);
    EXPECT_FALSE(record.deadEnd);
    EXPECT_FLOAT_EQ(record.money, 2000.0f - 2000.0f + 50.0f - 50.0f + 110.0f - 100.0f);

    const Summary summary = Summary::Of(record, 150.0);
    ASSERT_TRUE(summary.longestWait);
    EXPECT_EQ(summary.longestWait->seconds, 200.0);
    ASSERT_EQ(summary.stalls.size(), 1u);
    EXPECT_EQ(summary.stalls[0].playStart, 100.0);
    EXPECT_EQ(summary.stalls[0].endedBy, 2u);
    ASSERT_TRUE(summary.boughtEverything);
    EXPECT_EQ(summary.boughtEverything->time, 100.0);
    ASSERT_TRUE(summary.maxedEverything);
    EXPECT_EQ(summary.maxedEverything->time, 300.0);
    EXPECT_EQ(summary.perHalfHour, (std::vector<int>{3}));
}

TEST_F(BalanceSimulationTest, ADeadEndIsWhenNothingEarnsAndNothingIsAffordable) {
    Define("Dear", R"({"facilityClass": {"module": 7, "type": 7}, "BuyCost": 2001})");
    // Affordable, but off the counter's list: once it is bought nothing ever earns.
    Define("Unpaid", R"({"facilityClass": {"module": 8, "type": 6}, "BuyCost": 1500,
                         "MaxLevel": 1})",
           false);
    const FacilitySet facilities = Load();
    ASSERT_EQ(facilities.Notes(),
              (Strings{"Unpaid is not on the money counter's list: it never pays"}));
    const RunRecord record = Play(facilities, "cheapest", 3600.0);
    EXPECT_EQ(Bought(record), (Strings{"Unpaid 1"}));
    ASSERT_TRUE(record.deadEnd);
    EXPECT_EQ(*record.deadEnd, 0.0);
    EXPECT_EQ(record.rows.back().incomePerTick, 0.0f);
    EXPECT_FALSE(record.rows.back().nextAffordable);
    EXPECT_EQ(Summary::Of(record, 180.0).deadEnd, 0.0);
}

// Money 2000; every facility has one level. Payback: Earner 15 ticks, Mid 60, Cheap 67, Far
// 100, Second 333. Modules: Cheap 7, Mid and Earner 8, Far and Second 9.
TEST_F(BalanceSimulationTest, EachStrategyPicksItsOwnPurchases) {
    Define("Cheap", R"({"facilityClass": {"module": 7, "type": 7}, "BuyCost": 100,
                        "PassiveEarn": 1.5, "MaxLevel": 1})");
    Define("Earner", R"({"facilityClass": {"module": 8, "type": 6}, "BuyCost": 1500,
                         "PassiveEarn": 100, "MaxLevel": 1})");
    Define("Mid", R"({"facilityClass": {"module": 8, "type": 5}, "BuyCost": 300,
                      "PassiveEarn": 5, "MaxLevel": 1})");
    Define("Far", R"({"facilityClass": {"module": 9, "type": 8}, "BuyCost": 200,
                      "PassiveEarn": 2, "MaxLevel": 1})");
    Define("Second", R"({"facilityClass": {"module": 9, "type": 9}, "BuyCost": 1000,
                         "PassiveEarn": 3, "MaxLevel": 1})");
    const fs::path order = Write("plan.order", "# the garage first\nSecond\nFacilities/Cheap 1\n");
    const FacilitySet facilities = Load();
    struct Case {
        std::string strategy;
        Strings bought;
        std::string note;
    };
    const Case cases[] = {
        {"cheapest", {"Cheap 1", "Far 1", "Mid 1", "Second 1", "Earner 1"}, ""},
        {"payback", {"Earner 1", "Mid 1", "Cheap 1", "Far 1", "Second 1"}, ""},
        // The cheapest module first, and each module finished before the next.
        {"module", {"Cheap 1", "Far 1", "Second 1", "Mid 1", "Earner 1"}, ""},
        {"order:" + order.string(),
         {"Second 1", "Cheap 1"},
         "the build order " + order.string() + " is done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strategy);
        const RunRecord record = Play(facilities, c.strategy, 24 * 3600.0);
        EXPECT_EQ(Bought(record), c.bought);
        EXPECT_EQ(record.playerNote, c.note);
        EXPECT_FALSE(record.deadEnd);
    }
    // Payback saves up: the far garage waits for the first tick though it was affordable.
    const RunRecord payback = Play(facilities, "payback", 3600.0);
    EXPECT_EQ(payback.purchases[3].time, 20.0);
}

TEST_F(BalanceSimulationTest, ASeedAlwaysGivesTheSameRunAndOrdersEqualPurchases) {
    for (const char* name : {"A", "B", "C"}) {
        Define(name, std::string(R"({"facilityClass": {"module": 7, "type": 7, "index": )") +
                         std::to_string(name[0] - 'A') +
                         R"(}, "BuyCost": 600, "PassiveEarn": 1, "MaxLevel": 1})");
    }
    const FacilitySet facilities = Load();
    std::vector<std::string> firsts;
    for (uint64_t seed = 0; seed < 12; ++seed) {
        const RunRecord record = Play(facilities, "cheapest", 600.0, "continuous", seed);
        EXPECT_EQ(Bought(record), Bought(Play(facilities, "cheapest", 600.0, "continuous", seed)));
        ASSERT_EQ(record.purchases.size(), 3u);
        firsts.push_back(record.names[record.purchases[0].facility]);
    }
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_NE(std::find(firsts.begin(), firsts.end(), name), firsts.end()) << name;
    }
}

// The game's offline income: a return pays the ticks missed while away, for two hours at most,
// and the session's own first tick still comes a whole period after its start.
TEST_F(BalanceSimulationTest, AReturnPaysTheTicksMissedUpToTwoHoursAndEachStartWaitsAPeriod) {
    // The bus pays 10 a tick; the seat costs more than two hours away pay, with the 10 left.
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "BuyCost": 10, "PassiveEarn": 10,
                      "MaxLevel": 1})");
    Define("Seat", R"({"facilityClass": {"module": 1, "type": 1}, "BuyCost": 5620,
                       "PassiveEarn": 1, "MaxLevel": 1, "masterScriptable": "Facilities/Bus"})");
    const FacilitySet facilities = Load();
    // Sessions of 50 s have two ticks each, at 20 and 40 s: the 10 s left over count for
    // nothing; three hours away pay two hours, 360 ticks.
    const RunRecord record = Play(facilities, "cheapest", 8 * 3600.0, "play 50s, away 3h");
    ASSERT_EQ(record.purchases.size(), 2u);
    EXPECT_EQ(record.purchases[1].session, 1u);
    EXPECT_EQ(record.purchases[1].time, 50.0 + 3 * 3600.0 + 20.0);
    EXPECT_EQ(record.purchases[1].playTime, 70.0);

    const Summary summary = Summary::Of(record, 180.0);
    ASSERT_FALSE(summary.returns.empty());
    const Summary::Return& back = summary.returns.front();
    EXPECT_EQ(back.time, 3 * 3600.0 + 50.0);
    EXPECT_EQ(back.away, 3 * 3600.0);
    EXPECT_FLOAT_EQ(back.paid, 360 * 10.0f);
    // The money the first session ended with and what the time away paid, and levels kept by
    // the game's save.
    EXPECT_FLOAT_EQ(back.money, 2000.0f - 10.0f + 2 * 10.0f + 3600.0f);
    EXPECT_FLOAT_EQ(back.incomePerTick, 10.0f);
    EXPECT_EQ(back.boughtAtOnce, 0);
    EXPECT_EQ(back.firstPurchaseAfter, 20.0);
    EXPECT_DOUBLE_EQ(back.unpaid, 180 * 10.0);
    EXPECT_EQ(record.rows[3].sessionStart, true);
    EXPECT_EQ(record.rows[3].moneyBefore, record.rows[2].money + 3600.0f);
    EXPECT_TRUE(record.everythingAtMax);
}

TEST_F(BalanceSimulationTest, AFacilityTheCounterPaysTwicePaysTwiceAndTheRunStopsAtItsTime) {
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "CurrentLevel": 1,
                      "PassiveEarn": 3, "UpgradeCost": 2060, "MaxLevel": 2})");
    counterList.push_back("Facilities/Bus");
    counterList.push_back("Facilities/Missing");
    const FacilitySet facilities = Load();
    EXPECT_EQ(facilities.Notes(),
              (Strings{"the money counter pays Facilities/Missing, which " +
                           facilities.Folder().string() + " does not define",
                       "Bus is on the money counter's list 2 times: it pays as often each tick"}));
    const RunRecord record = Play(facilities, "cheapest", 100.0);
    EXPECT_EQ(record.time, 100.0);
    EXPECT_TRUE(record.purchases.empty());
    EXPECT_FLOAT_EQ(record.money, 2000.0f + 5 * 6.0f);
    EXPECT_EQ(record.rows.back().incomePerTick, 6.0f);
    // 30 short at 6 a tick: five more ticks.
    EXPECT_EQ(record.rows.back().nextAffordable, 100.0);
}

}  // namespace
}  // namespace tools::balance
