// The developer cheat menu through the depot executable: a scripted run opens it with a held
// right button, adds money twice and resets progress; the next start plays the reset game. A
// cheat that is not on the menu ends a run with status 2, and the shipped game has no menu.

#include <sstream>
#include <string>
#include <vector>

#include "tests/main/GameRunFixture.h"

namespace depot {
namespace {

namespace fs = std::filesystem;
using testing::Json;

class CheatsRunTest : public testing::GameRunTest {
protected:
    fs::path Script(const std::string& name, const std::string& lines) const {
        const fs::path file = folder / (name + ".input.jsonl");
        std::ofstream(file) << lines;
        return file;
    }
    // The menu does not show at start and the overlays are off, as a developer set them.
    void QuietMenu() const {
        fs::create_directories(folder / "data");
        std::ofstream(folder / "data/prefs.json") << R"({
  "@cheats_show_on_start": {"type": "int", "value": 0},
  "PerfMonitorEnabled": {"type": "int", "value": 0},
  "TidalEnabled": {"type": "int", "value": 0}
})";
    }
    // The last line of a run's error output: the one that says why it ended (the warnings of
    // the run come before it).
    static std::string LastLine(const fs::path& errors) {
        std::istringstream lines(Read(errors));
        std::string last;
        for (std::string line; std::getline(lines, line);) {
            last = line;
        }
        return last;
    }
    std::vector<std::string> CheatEvents(const std::string& run) const {
        std::vector<std::string> seen;
        for (const Json& event : Events(run)) {
            const std::string name = event["event"];
            if (name == "cheat-screen") {
                seen.push_back(name + (event["shown"].get<bool>() ? " shown" : " hidden"));
            } else if (name == "cheat-run") {
                seen.push_back(name + " " + event["class"].get<std::string>() + " " +
                               event["method"].get<std::string>());
            } else if (name == "money-changed") {
                seen.push_back(name + " " + std::to_string(event["money"].get<int>()));
            } else if (name == "scene-loaded") {
                seen.push_back(name + " " + std::to_string(event["index"].get<int>()));
            }
        }
        return seen;
    }
};

TEST_F(CheatsRunTest, AHeldRightButtonOpensTheMenuWhoseCheatsChangeMoneyAndProgress) {
    QuietMenu();
    const fs::path script =
        Script("cheats", R"({"t": 0.5, "type": "down", "x": 640, "y": 360, "button": "right"}
{"t": 1.8, "type": "up", "x": 640, "y": 360, "button": "right"}
{"t": 2.0, "type": "tap-ui", "cheat": "add_10000_money"}
{"t": 2.5, "type": "tap-ui", "cheat": "add_10000_money"}
{"t": 3.0, "type": "tap-ui", "cheat": "reset_progress"}
)");
    ASSERT_EQ(Run("cheats", "--cheats --seconds 4 --input " + script.string()), 0)
        << Read(folder / "cheats.err");
    EXPECT_EQ(CheatEvents("cheats"),
              (std::vector<std::string>{
                  "scene-loaded 0", "money-changed 2000", "scene-loaded 1", "cheat-screen shown",
                  "cheat-run Game Cheats add_10000_money", "money-changed 12000",
                  "cheat-run Game Cheats add_10000_money", "money-changed 22000",
                  "cheat-run Game Cheats reset_progress", "cheat-screen hidden",
                  "money-changed 2000", "money-changed 2000", "scene-loaded 1"}));
    for (const Json& event : Events("cheats")) {
        if (event["event"] == "cheat-screen") {
            // A second of holding from 0.5 s.
            EXPECT_GE(event["t"].get<double>(), 1.5);
            break;
        }
    }
    EXPECT_EQ(Json::parse(Read(State("cheats")))["money"], 2000.0);
    const Json save = Json::parse(Read(folder / "data/Saves/SaveData.data"));
    EXPECT_EQ(save["Save"]["savedMoney"], 2000.0);

    ASSERT_EQ(Run("again", "--cheats --frames 3"), 0) << Read(folder / "again.err");
    const Json again = Json::parse(Read(State("again")));
    EXPECT_EQ(again["money"], 2000.0);
    ASSERT_NE(FacilityIn(again, "Facilities/RedStopBench1"), nullptr);
    EXPECT_EQ((*FacilityIn(again, "Facilities/RedStopBench1"))["level"], 0);
}

TEST_F(CheatsRunTest, AnOverlaySwitchIsKeptForTheNextStart) {
    // The menu shows at start on a first run, and both overlays are on.
    const fs::path script = Script("switch", R"({"t": 0.5, "type": "tap-ui", "cheat": "ui_toggle", "class": "PerfMonitor"}
)");
    const auto stored = [this] {
        return Json::parse(Read(folder / "data/prefs.json"))["PerfMonitorEnabled"]["value"];
    };
    ASSERT_EQ(Run("first", "--cheats --seconds 1 --input " + script.string()), 0)
        << Read(folder / "first.err");
    EXPECT_EQ(stored(), 0);
    // The next start reads it off, so the same tap turns it on again.
    ASSERT_EQ(Run("second", "--cheats --seconds 1 --input " + script.string()), 0)
        << Read(folder / "second.err");
    EXPECT_EQ(stored(), 1);
    for (const char* run : {"first", "second"}) {
        EXPECT_EQ(CheatEvents(run).at(0), "cheat-screen shown") << run;
    }
}

TEST_F(CheatsRunTest, ACheatThatIsNotOnTheMenuEndsTheRunWithStatusTwo) {
    const fs::path script =
        Script("missing", R"({"t": 1.0, "type": "tap-ui", "cheat": "win_the_game"}
)");
    EXPECT_EQ(Run("missing", "--cheats --seconds 3 --input " + script.string()), 2);
    EXPECT_EQ(LastLine(folder / "missing.err"),
              "depot: " + script.string() +
                  ":1: tap-ui cheat \"win_the_game\": it is not on the cheat menu");

    EXPECT_EQ(Run("shipped", "--seconds 3 --input " + script.string()), 2);
    EXPECT_EQ(LastLine(folder / "shipped.err"),
              "depot: " + script.string() +
                  ":1: tap-ui cheat \"win_the_game\": there is no cheat menu (the run needs "
                  "--cheats)");
    for (const Json& event : Events("shipped")) {
        EXPECT_NE(event["event"], "cheat-screen");
    }
}

}  // namespace
}  // namespace depot
