// Sweeps of one definition field: the values, the rows, and that running them on many threads
// plays each value exactly as a run of its own would.

#include <string>
#include <vector>

#include "tests/tools/balance/BalanceFixture.h"
#include "tools/balance/Report.h"
#include "tools/balance/Sweep.h"
#include "tools/balance/TableFile.h"

namespace tools::balance {
namespace {

using testing::BalanceFixture;

TEST(SweepTest, ReadsRangesAndRefusesWhatIsNotOne) {
    std::string error;
    const auto sweep = Sweep::Parse("RedBus.UpgradeCostFactor=1.1:1.5:0.1", error);
    ASSERT_TRUE(sweep) << error;
    EXPECT_EQ(sweep->Describe(), "RedBus.UpgradeCostFactor");
    const std::vector<double> values = sweep->Values();
    // From 1.1 to 1.5 in steps of 0.1 makes 1.1, 1.2, 1.3, 1.4 and 1.5, both ends included. As 0.1
    // is not exact in binary, the count and the last value together show that rounding does not
    // drop the upper end.
    ASSERT_EQ(values.size(), 5u);
    EXPECT_DOUBLE_EQ(values.back(), 1.5);

    struct Case {
        std::string text;
        std::string error;
    };
    // The first three break the shape: no field, no step, a bound that is not a number. The next
    // two read well but describe no range, and the last is a proper range of about a billion
    // values, over the limit of 10000.
    const Case cases[] = {
        {"RedBus=1:2:1", "'RedBus=1:2:1' is not FACILITY.FIELD=FROM:TO:STEP"},
        {"RedBus.BuyCost=1:2", "'RedBus.BuyCost=1:2' is not FACILITY.FIELD=FROM:TO:STEP"},
        {"RedBus.BuyCost=a:2:1", "'RedBus.BuyCost=a:2:1' is not FACILITY.FIELD=FROM:TO:STEP"},
        {"RedBus.BuyCost=5:2:1",
         "'RedBus.BuyCost=5:2:1': FROM must not be above TO, and STEP must be positive"},
        {"RedBus.BuyCost=1:2:0",
         "'RedBus.BuyCost=1:2:0': FROM must not be above TO, and STEP must be positive"},
        {"RedBus.BuyCost=0:1e9:1", "'RedBus.BuyCost=0:1e9:1' makes more than 10000 values"},
    };
    for (const Case& c : cases) {
        // The same error string serves each case, so a refusal has to replace the earlier message,
        // not add to it.
        EXPECT_FALSE(Sweep::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

using SweepRunTest = BalanceFixture;

TEST_F(SweepRunTest, EveryValueIsPlayedAsARunOfItsOwnWouldPlayIt) {
    // UpgradeCostFactor is left out here on purpose: the set keeps the default of 1.15, which the
    // check near the end compares with.
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "CurrentLevel": 1,
                      "PassiveEarn": 40, "PassiveEarnFactor": 10, "UpgradeCost": 300,
                      "MaxLevel": 8})");
    // Varying the master must leave the seat pointing at the varied bus.
    Define("Seat", R"({"facilityClass": {"module": 1, "type": 1}, "BuyCost": 400,
                       "PassiveEarn": 5, "UpgradeCost": 100, "MaxLevel": 8,
                       "masterScriptable": "Facilities/Bus"})");
    const FacilitySet facilities = Load();
    std::string error;
    // Five values: 1.2, 1.4, 1.6, 1.8 and 2.
    const auto sweep = Sweep::Parse("Bus.UpgradeCostFactor=1.2:2:0.2", error);
    ASSERT_TRUE(sweep);
    EXPECT_EQ(sweep->Check(facilities), "");
    std::string ignored;
    const BalanceSimulation::Settings settings{.seconds = 6 * 3600.0};
    // With sessions every thread quits and restarts its own game through its own save.
    const BalanceSimulation::Settings returning{
        .sessions = *Sessions::Parse("play 40m, away 3h", ignored), .seconds = 12 * 3600.0};
    // Five values on three threads, so some thread plays more than one of them, and state left
    // over from one value would show in the next.
    const auto results = sweep->Run(facilities, settings, 180.0, 3);
    ASSERT_EQ(results.size(), 5u);
    for (const auto& played : {settings, returning}) {
        const auto swept = sweep->Run(facilities, played, 180.0, 3);
        for (std::size_t i = 0; i < swept.size(); ++i) {
            // The same value is set on a copy of the set and played here by itself, as the
            // reference for the swept result.
            const auto alone = facilities.WithField(*facilities.Find("Bus"), "UpgradeCostFactor",
                                                    swept[i].value);
            ASSERT_TRUE(alone);
            const RunRecord record = BalanceSimulation(*alone, played).Run();
            const Summary summary = Summary::Of(record, 180.0);
            EXPECT_EQ(swept[i].summary.purchases, summary.purchases);
            // The texts are compared because a run may have no such moment; When covers that case
            // as well, without reading an empty optional.
            EXPECT_EQ(Report::When(swept[i].summary.maxedEverything),
                      Report::When(summary.maxedEverything));
            EXPECT_EQ(swept[i].summary.returns.size(), summary.returns.size());
            // Exact equality is meant: the same float steps in the same order end in the same
            // bits, and a tolerance could hide threads that disturb each other.
            EXPECT_EQ(swept[i].money, record.money);
        }
    }
    // Dearer upgrades, later maximum.
    for (std::size_t i = 1; i < results.size(); ++i) {
        // Both sides are dereferenced, so every one of the five values must reach the maximum
        // within the six hours. Keep that true when changing the definitions or the length of the
        // run.
        EXPECT_GT(results[i].summary.maxedEverything->time,
                  results[i - 1].summary.maxedEverything->time);
    }
    // The set itself is untouched.
    EXPECT_FLOAT_EQ(facilities.At(*facilities.Find("Bus"))->UpgradeCostFactor, 1.15f);

    const auto rows = TableFile::SweepRows(*sweep, results);
    ASSERT_EQ(rows.size(), 5u);
    const std::string csv = TableFile::Text("sweep.csv", rows);
    // Just the header line is compared; its first column takes the name of the varied field.
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "Bus.UpgradeCostFactor,purchases,firstHalfHour,longestWait,stalls,"
              "everythingBought,everythingAtMax,deadEnd,money,incomePerTick");
    // Row 1 is the second value, 1.2 + 0.2.
    EXPECT_DOUBLE_EQ(rows[1]["Bus.UpgradeCostFactor"].get<double>(), 1.4);
    EXPECT_EQ(rows[1]["purchases"], results[1].summary.purchases);
}

TEST_F(SweepRunTest, NamesWhatItCannotVary) {
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}})");
    const FacilitySet facilities = Load();
    struct Case {
        std::string text;
        std::string error;
    };
    // These texts all parse, since Parse knows nothing of the facilities; Check finds the fault
    // against the loaded set. The last range makes 2, 2.5 and 3, and the message names the value
    // that is not whole.
    const Case cases[] = {
        {"Tram.BuyCost=1:2:1", "--vary: no facility Tram in " + facilities.Folder().string()},
        {"Bus.Colour=1:2:1",
         "--vary: Colour is not one of PassiveEarn, PassiveEarnFactor, BuyCost, UpgradeCost, "
         "UpgradeCostFactor, CurrentLevel, MaxLevel"},
        {"Bus.MaxLevel=2:3:0.5", "--vary: MaxLevel takes whole numbers, not 2.5"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto sweep = Sweep::Parse(c.text, error);
        ASSERT_TRUE(sweep) << error;
        EXPECT_EQ(sweep->Check(facilities), c.error);
    }
}

}  // namespace
}  // namespace tools::balance
