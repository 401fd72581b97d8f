// Plays the shipped depot through the depot executable for what is heard and for the settings
// window: each sound traced where it happens, and the settings window holding the game and
// keeping its volumes for the next start.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/main/GameRunFixture.h"

namespace depot {
namespace {

namespace fs = std::filesystem;
using testing::Json;

class SoundRunTest : public testing::GameRunTest {
protected:
    fs::path Script(const std::string& name, const std::string& lines) const {
        const fs::path file = folder / (name + ".input.jsonl");
        std::ofstream(file) << lines;
        return file;
    }
    // The times of a run's events of one kind (and, given, one window or sound name).
    std::vector<double> Times(const std::string& run, const std::string& event,
                              const std::string& name = "") const {
        std::vector<double> times;
        for (const Json& line : Events(run)) {
            if (line["event"] == event && (name.empty() || line.value("name", "") == name ||
                                           line.value("window", "") == name)) {
                times.push_back(line["t"].get<double>());
            }
        }
        return times;
    }
};

TEST_F(SoundRunTest, EachSoundOfTheGameIsTracedWhereItHappens) {
    // A purchase from the popup, then the depot's first round (its first door at a stop and
    // horn come after 80 s at this speed), four times as fast.
    const fs::path script = Script(
        "play", R"({"t": 6.0, "type": "tap-object", "object": "Depot/World/Stops/RedStop/Bench1"}
{"t": 8.0, "type": "tap-ui", "window": "UpgradeFacilityPopupView", "field": "upgradeButton"}
)");
    ASSERT_EQ(Run("play", "--time-scale 4 --seconds 90 --input " + script.string()), 0)
        << Read(folder / "play.err");
    std::set<std::string> names;
    for (const Json& event : Events("play")) {
        if (event["event"] == "sound") {
            names.insert(event["name"].get<std::string>());
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"DepotTheme", "Popup", "Click", "Purchase", "Coins",
                                            "Engine", "Barrier", "Lift", "Door", "Horn"}));
    ASSERT_EQ(names.size(), 10u);
    // The music is the first sound; the whoosh opens the popup, the click and the chime are the
    // purchase's; coins clink with the first income, the door hisses as it opens.
    EXPECT_EQ(Times("play", "sound").front(), Times("play", "sound", "DepotTheme").front());
    EXPECT_NEAR(Times("play", "sound", "Popup").front(), 6.0, 0.07);
    EXPECT_EQ(Times("play", "sound", "Click"), Times("play", "facility-bought"));
    EXPECT_EQ(Times("play", "sound", "Purchase"), Times("play", "facility-bought"));
    EXPECT_EQ(Times("play", "sound", "Coins").front(), Times("play", "money-changed").at(2));
    EXPECT_EQ(Times("play", "sound", "Door").front(), Times("play", "door-open").front());
}

TEST_F(SoundRunTest, TheSettingsWindowHoldsTheDepotAndItsVolumesAreKeptForTheNextStart) {
    const fs::path script = Script("settings", R"({"t": 3.0, "type": "key", "key": "Escape"}
{"t": 4.0, "type": "tap-ui", "window": "SettingsPopupView", "field": "musicSlider"}
{"t": 4.5, "type": "tap-ui", "window": "SettingsPopupView", "field": "muteButton"}
{"t": 9.0, "type": "key", "key": "Escape"}
)");
    ASSERT_EQ(Run("settings", "--seconds 12 --input " + script.string()), 0)
        << Read(folder / "settings.err");
    const std::vector<double> opened = Times("settings", "window-opened", "SettingsPopupView");
    const std::vector<double> closed = Times("settings", "window-closed", "SettingsPopupView");
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(closed.size(), 1u);
    // Nothing of the depot moves while the window is open: no bus changes its step, and the
    // engines of those driving hold (no new one starts).
    for (const char* event : {"bus-step", "money-changed", "door-open", "passenger-spawned"}) {
        for (double t : Times("settings", event)) {
            EXPECT_FALSE(t > opened.front() && t < closed.front()) << event << " at " << t;
        }
    }
    for (double t : Times("settings", "sound", "Engine")) {
        EXPECT_FALSE(t > opened.front() && t < closed.front()) << "engine at " << t;
    }
    std::ifstream first(State("settings"));
    const Json state = Json::parse(first);
    EXPECT_EQ(state["windows"]["SettingsPopup"], nullptr);
    EXPECT_EQ(state["settings"],
              (Json{{"musicVolume", 0.5}, {"soundVolume", 1.0}, {"mute", true}}));

    // The next start finds them; its settings' quit ends the game as a normal quit, saved,
    // long before the run's own end.
    const fs::path quit = Script("quit", R"({"t": 2.0, "type": "key", "key": "Escape"}
{"t": 3.0, "type": "tap-ui", "window": "SettingsPopupView", "field": "quitButton"}
)");
    ASSERT_EQ(Run("again", "--seconds 60 --input " + quit.string()), 0)
        << Read(folder / "again.err");
    std::ifstream second(State("again"));
    EXPECT_EQ(Json::parse(second)["settings"], state["settings"]);
    const std::vector<Json> events = Events("again");
    ASSERT_FALSE(events.empty());
    EXPECT_LT(events.back()["t"].get<double>(), 4.0);
    const std::vector<double> saves = Times("again", "save-written");
    ASSERT_FALSE(saves.empty());
    EXPECT_GE(saves.back(), 3.0);
}

}  // namespace
}  // namespace depot
