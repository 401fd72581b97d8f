// depot_balance as a designer runs it: what it writes and prints, its exit status, and the one
// line it says when something is wrong.

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/FileIO.h"
#include "tests/tools/balance/BalanceFixture.h"

namespace tools::balance {
namespace {

// What these tests read back is small; a limit keeps a runaway file from costing the run.
constexpr size_t TestFileBytes = size_t{64} << 20;

namespace fs = std::filesystem;

// Each test starts the built program through the shell and judges it from outside, by exit status,
// standard output, standard error and files. A new run overwrites out and err, so they must be
// checked before the next call.
class DepotBalanceRunTest : public testing::BalanceFixture {
protected:
    // Runs the tool; its exit status, with its output and error kept.
    int Run(const std::string& arguments) {
        // The arguments reach the shell as they stand, which splits them at spaces and strips
        // quotes. Paths therefore go through Quoted, and a pattern such as 'play 5m, away 1h'
        // carries its own quotes to stay one argument.
        const std::string command = std::string(DEPOT_BINARY_DIR) + "/tools/depot_balance " +
                                    arguments + " >" + File("out.txt").string() + " 2>" +
                                    File("err.txt").string();
        // The value from system is a wait status, not the exit code, so it has to be unpacked
        // below; -1 stands for a command that did not exit normally and matches no status the
        // tests expect.
        const int raw = std::system(command.c_str());
        out = engine::core::ReadFile(File("out.txt").string(), TestFileBytes).value_or("");
        err = engine::core::ReadFile(File("err.txt").string(), TestFileBytes).value_or("");
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // Single quotes keep spaces and shell signs literal; the path itself must not contain a single
    // quote, which would end the quoting early.
    static std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

    std::string out;
    std::string err;
};

TEST_F(DepotBalanceRunTest, ARunWithABuildOrderAndSessionsWritesItsTableAndChart) {
    const fs::path order = Write("plan.order", "RedStopBench1\nRedStop 3\n");
    // One cycle lasts 65 minutes, so three hours hold starts at 0, 65 and 130 minutes: two returns
    // for the report to list. The shell joins order: and the quoted path after it into one word.
    ASSERT_EQ(Run("--strategy order:" + Quoted(order) +
                  " --sessions 'play 5m, away 1h' --hours 3 --out " + Quoted(File("t.jsonl")) +
                  " --chart " + Quoted(File("pace"))),
              0)
        << err;
    // Standard error must stay empty, so even a note about the shipped facilities would fail here.
    EXPECT_EQ(err, "");
    for (const char* part : {"## Facilities", "## Purchases", "## Summary", "Returns:",
                             "| RedStopBench1 | 1 |", "the build order"}) {
        EXPECT_NE(out.find(part), std::string::npos) << part;
    }
    EXPECT_TRUE(fs::is_regular_file(File("t.jsonl")));
    EXPECT_TRUE(fs::is_regular_file(File("pace.png")));
    EXPECT_TRUE(fs::is_regular_file(File("pace.svg")));
}

TEST_F(DepotBalanceRunTest, ComparesTwoFoldersAndSweepsAValue) {
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "CurrentLevel": 1,
                      "PassiveEarn": 138, "UpgradeCost": 500, "MaxLevel": 5})");
    // A note goes to standard error without changing the status: the run still ends with 0. Only
    // the start of the note is matched, up to where the folder's path would follow.
    ASSERT_EQ(Run("--hours 1 --compare " + Quoted(Root() / "Facilities")), 0) << err;
    // The other folder's bus is not on the shipped money counter's list.
    EXPECT_NE(err.find("note: the money counter pays Facilities/RedStop, which"),
              std::string::npos)
        << err;
    EXPECT_NE(out.find("## Difference"), std::string::npos);

    // The range 500 to 1500 in steps of 500 gives three values, 500, 1000 and 1500. The file's
    // four line ends are a header and one row for each value.
    ASSERT_EQ(Run("--hours 2 --vary RedBus.BuyCost=500:1500:500 --out " + Quoted(File("s.csv"))),
              0)
        << err;
    EXPECT_NE(out.find("| RedBus.BuyCost |"), std::string::npos);
    const std::string rows = *engine::core::ReadFile(File("s.csv").string(), TestFileBytes);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 4);
}

TEST_F(DepotBalanceRunTest, SaysWhatIsWrongInOneLineAndEndsWithStatusTwoOrOneOnADeadEnd) {
    // The one facility in the dead-end folder costs 5000, more than the run starts with, and
    // nothing is owned that could earn the rest, so the run is stuck at 0:00.
    Define("Dear", R"({"facilityClass": {"module": 7, "type": 7}, "BuyCost": 5000})");
    Define("Broken", R"({"facilityClass": {"module": 8, "type": 6}, "BuyCost": "a lot"})");
    const fs::path broken = Root() / "Facilities";
    // A folder of its own for the dead end: the broken file stays out of it.
    fs::create_directories(File("dear/Facilities"));
    fs::copy_file(broken / "Dear.json", File("dear/Facilities/Dear.json"));
    const fs::path order = Write("tram.order", "RedBus\nTram 2\n");
    fs::create_directories(File("empty"));

    // A dead end is a result, not a usage error: the report is still printed, and status 1 sets it
    // apart from the status 2 of the cases below.
    EXPECT_EQ(Run("--facilities " + Quoted(File("dear"))), 1) << err;
    EXPECT_NE(out.find("- dead end: at 0:00"), std::string::npos) << out;

    struct Case {
        std::string arguments;
        std::string line;
    };
    const Case cases[] = {
        {"--facilities " + Quoted(File("empty")),
         "depot_balance: --facilities: " + File("empty").string() +
             " is not a Facilities folder, nor does it hold one (directly, or in Resources/)"},
        {"--facilities " + Quoted(broken),
         "depot_balance: " + (broken / "Broken.json").string() +
             ": asset \"Facilities/Broken\": field \"BuyCost\": expected a number"},
        {"--strategy order:" + Quoted(order),
         "depot_balance: --strategy: " + order.string() + ":2: no facility Tram in " +
             (fs::path(DEPOT_SOURCE_DIR) / "assets/Resources/Facilities").string()},
        {"--hours 0", "depot_balance: --hours wants a number of hours above 0, up to 100000, not '0'"},
    };
    // The whole of standard error is compared, line end included, so a second line or a note ahead
    // of the message fails the case.
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), 2) << c.arguments;
        EXPECT_EQ(err, c.line + "\n");
    }
}

TEST_F(DepotBalanceRunTest, HelpListsEveryOption) {
    ASSERT_EQ(Run("--help"), 0);
    for (const char* option : {"--strategy", "--hours", "--sessions", "--seed", "--out", "--chart",
                               "--stall-seconds", "--compare", "--vary", "--facilities", "--note"}) {
        EXPECT_NE(out.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace tools::balance
