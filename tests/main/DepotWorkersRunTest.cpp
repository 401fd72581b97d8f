// The depot's workers through the depot executable: a scripted drag carries one and it goes on
// with its routine, and a tap on a worker picks it up instead of opening a facility's popup.

#include <string>
#include <vector>

#include "tests/main/GameRunFixture.h"

namespace depot {
namespace {

namespace fs = std::filesystem;
using testing::Json;

// Every run plays the same seed at the same step, so a later run replays an earlier one up to
// its first scripted event.
constexpr const char* Replay = "--seed 5 --fixed-dt 0.05";

class DepotWorkersRunTest : public testing::GameRunTest {
protected:
    fs::path Script(const std::string& name, const std::string& lines) const {
        const fs::path file = folder / (name + ".input.jsonl");
        std::ofstream(file) << lines;
        return file;
    }
    static const Json& Agent(const Json& state, const std::string& name) {
        for (const Json& agent : state["agents"]) {
            if (agent["name"] == name) {
                return agent;
            }
        }
        throw std::runtime_error("no agent " + name);
    }
    std::vector<Json> EventsOf(const std::string& run, const std::string& event,
                               const std::string& agent) const {
        std::vector<Json> found;
        for (const Json& e : Events(run)) {
            if (e["event"] == event && e["agent"] == agent) {
                found.push_back(e);
            }
        }
        return found;
    }
};

// Picked up a second into the game, near where it starts on the blue bay's east side, a
// mechanic is carried a few metres along the bay and put down; it goes on with its round from
// the nearest position it can walk to.
TEST_F(DepotWorkersRunTest, AScriptedDragCarriesAWorkerAndItCarriesOn) {
    ASSERT_EQ(Run("before", std::string(Replay) + " --seconds 1"), 0)
        << Read(folder / "before.err");
    const Json before = Agent(Json::parse(Read(State("before"))), "Mechanic2");
    ASSERT_TRUE(before["screen"].is_array()) << before.dump();
    const float x = before["screen"][0].get<float>();
    const float y = before["screen"][1].get<float>();
    std::string lines = Json{{"t", 1.0}, {"type", "down"}, {"x", x}, {"y", y}}.dump() + "\n";
    // Down-left on the screen is south, along the bay towards the garage door.
    for (int i = 1; i <= 6; ++i) {
        lines += Json{{"t", 1.0 + 0.1 * i}, {"type", "move"}, {"x", x - 6.0f * i},
                      {"y", y + 6.0f * i}}
                     .dump() +
                 "\n";
    }
    lines += Json{{"t", 2.0}, {"type", "up"}, {"x", x - 36.0f}, {"y", y + 36.0f}}.dump() + "\n";
    const fs::path script = Script("drag", lines);
    ASSERT_EQ(Run("drag", std::string(Replay) + " --seconds 2.1 --input " + script.string()), 0)
        << Read(folder / "drag.err");

    std::vector<std::string> phases;
    for (const Json& event : EventsOf("drag", "agent-drag", "Mechanic2")) {
        phases.push_back(event["phase"].get<std::string>());
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"start", "drop"}));
    const Json after = Agent(Json::parse(Read(State("drag"))), "Mechanic2");
    EXPECT_NE(after["state"], "carried");
    EXPECT_FALSE(after["held"].get<bool>());
    EXPECT_LT(after["at"][2].get<float>(), before["at"][2].get<float>() - 2.0f) << after.dump();
    // Put down, it heads for a position of its round again at once.
    const std::vector<Json> tasks = EventsOf("drag", "agent-task", "Mechanic2");
    ASSERT_FALSE(tasks.empty());
    EXPECT_GE(tasks.back()["t"].get<double>(), 1.99);
    EXPECT_EQ(tasks.back()["list"], "MechanicRound");
}

// The cleaner starts on the yellow stop's platform, whose facility takes taps: tapping the
// cleaner picks it up, and no popup opens.
TEST_F(DepotWorkersRunTest, ATapOnAWorkerPicksItUpAndOpensNoPopup) {
    const fs::path script = Script("tap", R"({"t": 3.0, "type": "tap-object", "object": "Cleaner"}
)");
    ASSERT_EQ(Run("tap", std::string(Replay) + " --seconds 5 --input " + script.string()), 0)
        << Read(folder / "tap.err");
    std::vector<std::string> phases;
    for (const Json& event : EventsOf("tap", "agent-drag", "Cleaner")) {
        phases.push_back(event["phase"].get<std::string>());
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"start", "drop", "landed"}));
    for (const Json& event : Events("tap")) {
        EXPECT_FALSE(event["event"] == "window-opened" &&
                     event["window"] == "UpgradeFacilityPopupView")
            << event.dump();
    }
}

}  // namespace
}  // namespace depot
