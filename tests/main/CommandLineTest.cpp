/*
 * Passes argument lists to ParseCommandLine through a small helper and checks either the options
 * that come back or the exact error text. No game is started: a result is an optional Options,
 * empty on failure, plus an error string filled through a reference. One test sets a long list of
 * options at once, one runs a table of rejected inputs, one reads the defaults, and the last holds
 * the README's option list to the parser's own table. The parser looks at the disk, so the tests
 * need real files and folders for paths that should pass and missing ones for paths that should
 * fail.
 */
#include "main/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ReadmeOptions.h"
#include "tests/support/TempFolder.h"

namespace depot {
namespace {

namespace fs = std::filesystem;

// Taking the vector by value lets each test write its arguments as a braced list. The list holds
// only the options, with no program name in front.
std::optional<Options> Parse(std::vector<std::string> arguments, std::string& error) {
    return ParseCommandLine(arguments, error);
}

TEST(CommandLineTest, ReadsEveryOption) {
    // Output paths are refused when their folder does not exist, so the files named below go into
    // a folder that is really there. The files themselves need not exist yet.
    testing::TempFolder temp("depot-options");
    const std::string out = temp.Path().string();
    std::string error;
    // Input paths must exist at parse time, so the source tree's own files stand in for them.
    // CMakeLists.txt passes as a scene and README.md as an input script because parsing does not
    // judge their content.
    const std::string source = DEPOT_SOURCE_DIR;
    auto options = Parse({"--headless",
                          "--fixed-dt",
                          "0.02",
                          "--frames",
                          "10",
                          "--seconds",
                          "3.5",
                          "--time-scale",
                          "2",
                          "--data-dir",
                          "/tmp/x",
                          "--scene",
                          source + "/CMakeLists.txt",
                          "--assets",
                          source,
                          "--seed",
                          "7",
                          "--size",
                          "800x600",
                          "--input",
                          source + "/README.md",
                          "--trace",
                          out + "/t.jsonl",
                          "--dump-state",
                          out + "/s.json",
                          "--screenshot",
                          out + "/a.png",
                          "--log",
                          out + "/l.txt",
                          "--log-level",
                          "warning",
                          "--stats",
                          out + "/st.json",
                          "--geolocation-url",
                          "http://127.0.0.1:8080",
                          "--forced-law",
                          "CCPA",
                          "--analytics-collector",
                          "https://collect.example.com/records",
                          "--render-features",
                          "off"},
                         error);
    // Stops the test here on failure, since the lines below dereference the optional; the parser's
    // message then tells which option was refused.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    // 0.02 has no exact binary form, so the comparison allows a few units of rounding.
    EXPECT_FLOAT_EQ(*options->fixedDt, 0.02f);
    EXPECT_EQ(*options->frames, 10);
    EXPECT_DOUBLE_EQ(*options->seconds, 3.5);
    EXPECT_FLOAT_EQ(options->timeScale, 2.0f);
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->scene, source + "/CMakeLists.txt");
    EXPECT_EQ(options->assets, source);
    EXPECT_EQ(*options->seed, 7u);
    // One argument fills two fields: "800x600" gives width 800 and height 600.
    EXPECT_EQ(options->width, 800);
    EXPECT_EQ(options->height, 600);
    EXPECT_EQ(options->input, source + "/README.md");
    EXPECT_EQ(options->trace, out + "/t.jsonl");
    EXPECT_EQ(options->dumpState, out + "/s.json");
    EXPECT_EQ(options->screenshot, out + "/a.png");
    EXPECT_EQ(options->log, out + "/l.txt");
    EXPECT_EQ(*options->logLevel, engine::core::LogLevel::Warning);
    EXPECT_EQ(options->stats, out + "/st.json");
    EXPECT_EQ(options->geolocationUrl, "http://127.0.0.1:8080");
    EXPECT_EQ(options->forcedLaw, framework::sdk::bundle::LawBehaviour::CCPA);
    EXPECT_EQ(options->analyticsCollector, "https://collect.example.com/records");
    EXPECT_FALSE(options->renderFeatures);
}

TEST(CommandLineTest, RejectsBadArgumentsWithOneClearLine) {
    testing::TempFolder temp("depot-options");
    const std::string folder = temp.Path().string();
    // The message is compared whole, so a change of wording in the parser needs the same change
    // here.
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Many rows sit at or just past a limit: 0 is refused for --frames, --fixed-dt and --seconds,
    // 101 for --time-scale and 16385 for a height. Others are text a lenient number reader might
    // accept, such as "nan", "-3" for an unsigned seed, or "0x10", which has the WIDTHxHEIGHT
    // shape but a zero width. A missing input is reported by its own path, a missing output folder
    // by the folder's.
    const Case cases[] = {
        {{"--fly"}, "unknown option '--fly' (see --help)"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames wants a positive whole number, not '0'"},
        {{"--frames", "ten"}, "--frames wants a positive whole number, not 'ten'"},
        {{"--fixed-dt", "-1"}, "--fixed-dt wants seconds between 0 and 1, not '-1'"},
        {{"--fixed-dt", "0"}, "--fixed-dt wants seconds between 0 and 1, not '0'"},
        {{"--fixed-dt", "1.5"}, "--fixed-dt wants seconds between 0 and 1, not '1.5'"},
        {{"--seconds", "nan"}, "--seconds wants a positive number, not 'nan'"},
        {{"--seconds", "0"}, "--seconds wants a positive number, not '0'"},
        {{"--time-scale", "-2"}, "--time-scale wants a number from 0 to 100, not '-2'"},
        {{"--time-scale", "101"}, "--time-scale wants a number from 0 to 100, not '101'"},
        {{"--size", "800"}, "--size wants WIDTHxHEIGHT such as 1280x720, not '800'"},
        {{"--size", "0x10"}, "--size wants WIDTHxHEIGHT such as 1280x720, not '0x10'"},
        {{"--size", "800x16385"}, "--size wants WIDTHxHEIGHT such as 1280x720, not '800x16385'"},
        {{"--log-level", "loud"}, "--log-level wants info, warning or error, not 'loud'"},
        {{"--seed", "-3"}, "--seed wants a whole number of zero or more, not '-3'"},
        {{"--render-features", "yes"}, "--render-features wants on or off, not 'yes'"},
        {{"--scene", "/no/such/scene.json"}, "--scene: no such file /no/such/scene.json"},
        {{"--input", "/no/such/input"}, "--input: no such file /no/such/input"},
        {{"--assets", "/no/such/folder"}, "--assets: no such folder /no/such/folder"},
        {{"--geolocation-url", "http://geo.example.com/iploc/"},
         "--geolocation-url wants http(s)://host[:port] such as http://127.0.0.1:8080, not "
         "'http://geo.example.com/iploc/'"},
        {{"--forced-law", "gdpr"}, "--forced-law wants GDPR, CCPA or DEFAULT, not 'gdpr'"},
        {{"--analytics-collector", "file:///tmp/out"},
         "--analytics-collector wants an http or https URL, not 'file:///tmp/out'"},
        // The files a run writes are checked before it starts, not found unwritable at its end.
        {{"--trace", "/no/such/t.jsonl"}, "--trace: no such folder /no/such"},
        {{"--dump-state", "/no/such/s.json"}, "--dump-state: no such folder /no/such"},
        {{"--screenshot", "/no/such/a.png"}, "--screenshot: no such folder /no/such"},
        {{"--stats", "/no/such/st.json"}, "--stats: no such folder /no/such"},
        {{"--profile", "/no/such/p.jsonl"}, "--profile: no such folder /no/such"},
        {{"--log", "/no/such/l.txt"}, "--log: no such folder /no/such"},
        {{"--stats", folder}, "--stats: " + folder + " is a folder, not a file"},
        // Game time stands still, so the run would never end.
        {{"--time-scale", "0", "--seconds", "1"},
         "--seconds never ends with --time-scale 0 (game time stands still); use --frames"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left by the previous one cannot satisfy
        // the comparison.
        std::string error;
        EXPECT_FALSE(Parse(c.arguments, error)) << c.arguments[0];
        EXPECT_EQ(error, c.message);
    }
    // Time scale 0 is itself in range: a frame count still ends the run when game time stands
    // still, so only the pairing with --seconds is refused.
    std::string error;
    EXPECT_TRUE(Parse({"--time-scale", "0", "--frames", "10"}, error)) << error;
}

TEST(CommandLineTest, DefaultsToAWindowedGameAt1280x720) {
    std::string error;
    auto options = Parse({}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    EXPECT_EQ(options->width, 1280);
    EXPECT_EQ(options->height, 720);
    // Empty rather than zero: without the option there is no fixed step at all.
    EXPECT_FALSE(options->fixedDt);
    EXPECT_TRUE(options->renderFeatures);
    // On is already the default, so this shows that the word is accepted; ReadsEveryOption covers
    // the change to off.
    EXPECT_TRUE(Parse({"--render-features", "on"}, error)->renderFeatures);
    EXPECT_TRUE(Parse({"-h"}, error)->help);
}

TEST(CommandLineTest, TheReadmeListsTheOptionsOfTheTable) {
    // Rows are built from the table the parser's side exposes and compared with those under the
    // README heading, so an option added to or dropped from only one of them fails here.
    const ::depot::testing::OptionRows table = ::depot::testing::TableOptionRows(OptionTable());
    EXPECT_EQ(::depot::testing::ReadmeOptionRows("## The command line"), table);
}

}  // namespace
}  // namespace depot
