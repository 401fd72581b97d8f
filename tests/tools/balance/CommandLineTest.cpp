// depot_balance's option table: what it reads, what it refuses and how, and the README's copy.

#include "tools/balance/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ReadmeOptions.h"
#include "tests/support/TempFolder.h"

namespace tools::balance {
namespace {

namespace fs = std::filesystem;

// Parses in process, without starting the tool, in three calls: a full command line, a sweep, and
// an empty one for the defaults. The sweep has a call of its own because --vary and --compare
// refuse each other.
TEST(BalanceCommandLineTest, ReadsEveryOption) {
    depot::testing::TempFolder temp("depot-balance-options");
    const std::string out = temp.Path().string();
    const std::string source = DEPOT_SOURCE_DIR;
    // The build order has to be on disk before the call: parsing the strategy option also reads
    // the file, which is why the steps can be checked below. The one line "RedBus 3" becomes one
    // step with level 3.
    std::ofstream(temp / "plan.order") << "RedBus 3\n";
    std::string error;
    // The paths given here exist or lie in existing folders, as the parser looks at the disk: a
    // missing --compare folder, or a missing parent folder of --out, is refused while parsing.
    const auto options = ParseCommandLine(
        {"--assets", source + "/assets", "--facilities", source + "/assets/Resources/Facilities",
         "--strategy", "order:" + out + "/plan.order", "--hours", "7.5", "--sessions",
         "play 10m, away 8h", "--seed", "42", "--out", out + "/ticks.csv", "--chart",
         out + "/pace", "--stall-seconds", "240", "--compare", source + "/assets"},
        error);
    // Stops the test on a refusal, since the lines below dereference the result; the parser's own
    // message then says which option failed.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->assets, source + "/assets");
    EXPECT_EQ(options->facilities, source + "/assets/Resources/Facilities");
    EXPECT_EQ(options->strategy.GetKind(), Strategy::Kind::Order);
    ASSERT_EQ(options->strategy.Steps().size(), 1u);
    EXPECT_EQ(options->strategy.Steps()[0].level, 3);
    EXPECT_EQ(options->hours, 7.5);
    EXPECT_EQ(options->sessions.Describe(), "play 10m, away 8h");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->out, out + "/ticks.csv");
    EXPECT_EQ(options->chart, out + "/pace");
    EXPECT_EQ(options->stallSeconds, 240.0);
    EXPECT_EQ(options->compare, source + "/assets");

    // Both ends of the range count: 500 to 900 in steps of 100 gives 500, 600, 700, 800 and 900,
    // so five values. The assertion tests the result before its vary member, which is itself
    // optional.
    const auto sweep = ParseCommandLine({"--vary", "RedBus.BuyCost=500:900:100"}, error);
    ASSERT_TRUE(sweep && sweep->vary) << error;
    EXPECT_EQ(sweep->vary->Values().size(), 5u);
    // An empty argument list is valid and gives a playable set: cheapest strategy, continuous
    // play, 24 hours, and a wait counted as a stall from 180 seconds.
    const auto defaults = ParseCommandLine({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->strategy.GetKind(), Strategy::Kind::Cheapest);
    EXPECT_TRUE(defaults->sessions.IsContinuous());
    EXPECT_EQ(defaults->hours, 24.0);
    EXPECT_EQ(defaults->stallSeconds, 180.0);
}

TEST(BalanceCommandLineTest, RejectsBadArgumentsWithOneClearLine) {
    depot::testing::TempFolder temp("depot-balance-options");
    const std::string folder = temp.Path().string();
    std::ofstream(temp / "bad.order") << "RedBus\nRedStop high\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The messages are compared whole, so a change of wording in the parser must be repeated here.
    // Values are quoted back as typed. The "nan" row matters because NaN compares false with
    // everything: a plain "not above 0" refusal written as hours <= 0 would let it through. The
    // file and folder rows rely on the temporary folder holding nothing but bad.order while they
    // run.
    const Case cases[] = {
        {{"--fly"}, "unknown option '--fly' (see --help)"},
        {{"--hours"}, "--hours needs a value"},
        {{"--hours", "0"}, "--hours wants a number of hours above 0, up to 100000, not '0'"},
        {{"--hours", "nan"}, "--hours wants a number of hours above 0, up to 100000, not 'nan'"},
        {{"--stall-seconds", "-3"}, "--stall-seconds wants a number of seconds above 0, not '-3'"},
        {{"--seed", "-1"}, "--seed wants a whole number of zero or more, not '-1'"},
        {{"--strategy", "greedy"},
         "--strategy: 'greedy' is not cheapest, payback, order:FILE or module"},
        {{"--strategy", "order:" + folder + "/none.order"},
         "--strategy: cannot read the build order " + folder + "/none.order"},
        {{"--strategy", "order:" + folder + "/bad.order"},
         "--strategy: " + folder + "/bad.order:2: 'high' is not a level (a whole number from 1)"},
        {{"--sessions", "play 10m"},
         "--sessions: the pattern repeats, so it ends with an away time"},
        {{"--vary", "RedBus"}, "--vary: 'RedBus' is not FACILITY.FIELD=FROM:TO:STEP"},
        {{"--out", folder + "/ticks.xlsx"},
         "--out: " + folder + "/ticks.xlsx ends in neither .csv nor .jsonl"},
        {{"--out", folder + "/none/ticks.csv"}, "--out: no such folder " + folder + "/none"},
        {{"--chart", folder}, "--chart: " + folder + " is a folder, not a file"},
        {{"--compare", folder + "/none"}, "--compare: no such folder " + folder + "/none"},
        {{"--note", folder + "/NOTE.md"}, "--note: no such file " + folder + "/NOTE.md"},
        {{"--compare", folder, "--vary", "RedBus.BuyCost=1:2:1"},
         "--compare and --vary go one at a time"},
    };
    // The error string is new for each case, so a message left by an earlier case cannot satisfy a
    // later one.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.arguments, error)) << c.arguments.front();
        EXPECT_EQ(error, c.message);
    }
    // Written only after the table has run, because the --note row above needs this very file to
    // be missing. Now the file exists, and what gets refused is the option beside it.
    std::ofstream(temp / "NOTE.md") << "note";
    std::string error;
    EXPECT_FALSE(ParseCommandLine({"--note", folder + "/NOTE.md", "--hours", "3"}, error));
    EXPECT_EQ(error,
              "--note plays the note's own runs: it takes only --assets and --facilities, not "
              "--hours");
    // Help is let through next to --note, although the message above names only --assets and
    // --facilities as its companions.
    EXPECT_TRUE(ParseCommandLine({"--note", folder + "/NOTE.md", "--help"}, error)->help);
}

TEST(BalanceCommandLineTest, TheReadmeAndHelpListTheOptionsOfTheTable) {
    const ::depot::testing::OptionRows table = ::depot::testing::TableOptionRows(OptionTable());
    const std::string usage = Usage();
    // The help text is searched for each option's meaning, so an edited meaning must reach the
    // help word for word.
    for (const CommandLineOption& option : OptionTable()) {
        EXPECT_NE(usage.find(std::string(option.meaning)), std::string::npos) << option.name;
    }
    // Equality works both ways: an option missing from the README's section fails, and so does a
    // row there that the table no longer has. The section is found by its heading, so renaming
    // that heading needs a change here too.
    EXPECT_EQ(::depot::testing::ReadmeOptionRows("## The balance tool"), table);
}

}  // namespace
}  // namespace tools::balance
