// The per-tick table in both formats: what a spreadsheet or a script reads from it.

#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/balance/BalanceFixture.h"
#include "tools/balance/TableFile.h"

namespace tools::balance {
namespace {

using TableFileTest = testing::BalanceFixture;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_F(TableFileTest, ARowPerStartAndTickWithTheLevelsOfEveryFacility) {
    // 10.1 is no binary fraction: the table writes the float's short text.
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "BuyCost": 10,
                      "PassiveEarn": 10.1, "MaxLevel": 1})");
    // Bought at the first tick after the return, whose start finds the hour away paid.
    Define("Seat", R"({"facilityClass": {"module": 1, "type": 1}, "BuyCost": 3838,
                       "PassiveEarn": 1, "MaxLevel": 1, "masterScriptable": "Facilities/Bus"})");
    const RunRecord record = Play(Load(), "cheapest", 4 * 3600.0, "play 50s, away 1h");
    const auto rows = TableFile::TickRows({&record});

    const std::vector<std::string> csv = Lines(TableFile::Text("ticks.csv", rows));
    ASSERT_EQ(csv.size(), 6u);
    EXPECT_EQ(csv[0],
              "folder,time,playTime,session,event,money,incomePerTick,purchases,nextAffordable,"
              "Bus,Seat");
    const std::string folder = record.folder;
    EXPECT_EQ(csv[1], folder + ",0.0,0.0,0,start,1990.0,10.1,Bus 1,3660.0,1,0");
    EXPECT_EQ(csv[2], folder + ",20.0,20.0,0,tick,2000.1,10.1,,3640.0,1,0");
    // 2010.2 as left, and 180 ticks of 10.1 for the hour away.
    EXPECT_EQ(csv[4], folder + ",3650.0,50.0,1,start,3828.2002,10.1,,20.0,1,0");
    // Everything at its maximum: nothing left to afford.
    EXPECT_EQ(csv[5], folder + ",3670.0,70.0,1,tick,0.30029297,11.1,Seat 1,,1,1");

    const std::vector<std::string> jsonl = Lines(TableFile::Text("ticks.jsonl", rows));
    ASSERT_EQ(jsonl.size(), 5u);
    const auto last = nlohmann::json::parse(jsonl.back());
    EXPECT_EQ(last["event"], "tick");
    EXPECT_EQ(last["purchases"], "Seat 1");
    EXPECT_TRUE(last["nextAffordable"].is_null());
    EXPECT_EQ(last["levels"], (nlohmann::json{{"Bus", 1}, {"Seat", 1}}));
    EXPECT_DOUBLE_EQ(last["incomePerTick"].get<double>(), 11.1);
}

TEST(TableFileFormatTest, CellsWithCommasOrQuotesAreQuoted) {
    const std::vector<TableFile::Json> rows = {{{"name", "a, \"b\""}, {"value", 2}}};
    EXPECT_EQ(TableFile::Text("x.csv", rows), "name,value\n\"a, \"\"b\"\"\",2\n");
    EXPECT_TRUE(TableFile::IsSupported("x.csv"));
    EXPECT_TRUE(TableFile::IsSupported("dir/x.jsonl"));
    EXPECT_FALSE(TableFile::IsSupported("x.json"));
}

}  // namespace
}  // namespace tools::balance
