// Plays the shipped depot through the depot executable: a new game buys and upgrades with the
// player's taps, the next start restores it, a bus held on its lift by its popup goes on once
// the popup closes, and long runs keep every bus going round without ever overfilling one.

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/main/GameRunFixture.h"

namespace depot {
namespace {

namespace fs = std::filesystem;
using testing::Json;

// The address sanitizer's own memory would swamp a run's memory figures.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
constexpr bool AddressSanitized = __has_feature(address_sanitizer);
#else
constexpr bool AddressSanitized = false;
#endif

// Facilities of a module (of one type, or of every type) at a level.
struct Bought {
    int module;
    int type;  // -1: every type of the module
    int level = 1;
};

class DepotGameRunTest : public testing::GameRunTest {
protected:
    fs::path Script(const std::string& name, const std::string& lines) const {
        const fs::path file = folder / (name + ".input.jsonl");
        std::ofstream(file) << lines;
        return file;
    }
    // Whether the run's trace goes on to the save of its quit at the end: a trace that stops
    // early (a crash, or once another run's file in a shared folder) would read as buses
    // standing on their last step until the end.
    bool TraceReachesTheEnd(const std::string& run, double seconds) const {
        const std::vector<Json> events = Events(run);
        return !events.empty() && events.back()["event"] == "save-written" &&
               events.back()["t"].get<double>() >= seconds - 0.5;
    }
    // The run's last trace lines, for a failure's message.
    std::string LastEvents(const std::string& run) const {
        const std::vector<Json> events = Events(run);
        std::string last;
        for (size_t i = events.size() > 3 ? events.size() - 3 : 0; i < events.size(); ++i) {
            last += events[i].dump() + "\n";
        }
        return last + Read(folder / (run + ".err")).substr(0, 2000);
    }
    // A save of a new game in which the given facilities are bought: the next run plays it.
    void SaveWithBought(const std::vector<Bought>& bought) {
        ASSERT_EQ(Run("prepare", "--frames 30"), 0) << Read(folder / "prepare.err");
        const fs::path save = dataDir / "Saves" / "SaveData.data";
        Json envelope = Json::parse(Read(save));
        Json& record = envelope["Save"];
        for (size_t i = 0; i < record["facilityLevelsKey"].size(); ++i) {
            const Json& key = record["facilityLevelsKey"][i];
            for (const Bought& facility : bought) {
                if (key["module"] == facility.module &&
                    (facility.type < 0 || key["type"] == facility.type)) {
                    record["facilityLevelsVal"][i] = facility.level;
                }
            }
        }
        std::ofstream(save) << envelope.dump();
    }
    // The buses: modules RedBus, BlueBus and YellowBus, facility type NoColor; their stops:
    // modules RedStop, BlueStop and YellowStop, type StopBuild.
    static constexpr Bought RedBus{1, 0}, BlueBus{2, 0}, YellowBus{3, 0};
    static constexpr Bought RedStop{4, 2}, BlueStop{5, 2}, YellowStop{6, 2};
    // The office (module 8) and its chill room and toilet.
    static constexpr Bought Office{8, -1, 5};

    // The game times of one bus's steps, in order.
    std::vector<std::pair<double, std::string>> StepsOf(const std::string& run,
                                                        const std::string& bus) const {
        std::vector<std::pair<double, std::string>> steps;
        for (const Json& event : Events(run)) {
            if (event["event"] == "bus-step" && event["bus"] == bus) {
                steps.emplace_back(event["t"].get<double>(), event["step"].get<std::string>());
            }
        }
        return steps;
    }
};

TEST_F(DepotGameRunTest, ANewGameBuysAndUpgradesAndTheNextStartRestoresIt) {
    // 2000 buys the red stop's first bench (1600); income pays for the stop's upgrade (640).
    const fs::path script = Script("play", R"({"t": 1.0, "type": "tap-object", "object": "Depot/World/Stops/RedStop/Bench1"}
{"t": 2.0, "type": "tap-ui", "window": "UpgradeFacilityPopupView", "field": "upgradeButton"}
{"t": 3.0, "type": "key", "key": "Escape"}
{"t": 41.0, "type": "tap-object", "object": "Depot/World/Stops/RedStop/Platform"}
{"t": 42.0, "type": "tap-ui", "window": "UpgradeFacilityPopupView", "field": "upgradeButton"}
)");
    // Seeded: a worker who walks in front of a tapped object takes the tap.
    ASSERT_EQ(Run("first", "--seed 1 --seconds 45 --fixed-dt 0.05 --input " + script.string()), 0)
        << Read(folder / "first.err");

    std::vector<std::string> seen;
    for (const Json& event : Events("first")) {
        if (event["event"] == "facility-bought" || event["event"] == "facility-upgraded") {
            seen.push_back(event["event"].get<std::string>() + " " +
                           event["facility"].get<std::string>() + " " +
                           std::to_string(event["level"].get<int>()));
        } else if (event["event"] == "window-closed") {
            seen.push_back(event["event"].get<std::string>());
        } else if (event["event"] == "save-written") {
            seen.push_back("save-written " + event["key"].get<std::string>());
        }
    }
    // Each purchase is saved when it is made, and the quit saves again; each save is dated.
    EXPECT_EQ(seen, (std::vector<std::string>{"save-written SaveData",
                                              "save-written LastSaveTime",
                                              "facility-bought Facilities/RedStopBench1 1",
                                              "window-closed",
                                              "save-written SaveData",
                                              "save-written LastSaveTime",
                                              "facility-upgraded Facilities/RedStop 2",
                                              "save-written SaveData",
                                              "save-written LastSaveTime"}));
    const Json first = Json::parse(Read(State("first")));
    // Two income ticks of the three bought facilities came in between.
    EXPECT_GT(first["money"].get<float>(), 2000.0f - 1600.0f - 640.0f);
    EXPECT_EQ(first["windows"]["UpgradeFacilitiesPopup"], "UpgradeFacilityPopupView");

    ASSERT_EQ(Run("second", "--frames 3"), 0) << Read(folder / "second.err");
    const Json second = Json::parse(Read(State("second")));
    EXPECT_EQ(second["money"], first["money"]);
    for (const char* name :
         {"Facilities/RedStop", "Facilities/RedStopBench1", "Facilities/RedBus"}) {
        ASSERT_NE(FacilityIn(second, name), nullptr) << name;
        EXPECT_EQ((*FacilityIn(second, name))["level"], (*FacilityIn(first, name))["level"])
            << name;
    }
    EXPECT_EQ((*FacilityIn(second, "Facilities/RedStop"))["level"], 2);
    EXPECT_EQ((*FacilityIn(second, "Facilities/RedStopBench1"))["level"], 1);
}

TEST_F(DepotGameRunTest, AWheelStepOutFromTheOpeningViewZoomsOut) {
    const fs::path script = Script("wheel", R"({"t": 1.0, "type": "wheel", "delta": -1}
)");
    ASSERT_EQ(Run("opening", "--seconds 3"), 0) << Read(folder / "opening.err");
    ASSERT_EQ(Run("wheel", "--seconds 3 --input " + script.string()), 0)
        << Read(folder / "wheel.err");
    const float opening = Json::parse(Read(State("opening")))["camera"]["zoom"].get<float>();
    const float zoomed = Json::parse(Read(State("wheel")))["camera"]["zoom"].get<float>();
    EXPECT_GT(zoomed, opening + 1.0f);
}

TEST_F(DepotGameRunTest, ABusHeldOnItsLiftByItsPopupGoesOnOnceThePopupCloses) {
    // The red bus holds on its lift from about 30 s; its popup stays open until 45 s, while
    // the charging path is free.
    const fs::path script = Script("hold", R"({"t": 32.0, "type": "tap-object", "object": "Depot/World/Buses/RedBus/Body"}
{"t": 45.0, "type": "key", "key": "Escape"}
)");
    // Seeded: a worker who walks in front of a tapped object takes the tap.
    ASSERT_EQ(Run("hold", "--seed 1 --seconds 50 --fixed-dt 0.05 --input " + script.string()), 0)
        << Read(folder / "hold.err");
    bool opened = false;
    for (const Json& event : Events("hold")) {
        opened = opened || (event["event"] == "window-opened" &&
                            event["window"] == "UpgradeFacilityPopupView");
    }
    ASSERT_TRUE(opened) << Read(Trace("hold"));
    const auto steps = StepsOf("hold", "RedBus");
    double holdStart = -1.0;
    double holdEnd = -1.0;
    for (const auto& [t, step] : steps) {
        if (step == "ToColorCharge") {
            holdStart = t;
        } else if (holdStart >= 0.0 && holdEnd < 0.0) {
            holdEnd = t;
        }
    }
    ASSERT_GE(holdStart, 0.0);
    EXPECT_LT(holdStart, 32.0);
    // Without the popup the hold ends 10 s after it starts; with it, right after the close.
    EXPECT_GT(holdEnd, 45.0);
    EXPECT_LT(holdEnd, 46.0);
}

// Offscreen frames are submitted and finished one at a time, as a window's are, so a headless
// run with a screenshot holds about the memory the windowed game does (some 200 MB). A large
// screen makes every frame's commands heavy, so frames left queued in the driver would pass
// the bound within a few hundred. The render features' temporary targets come on top: ten
// full-screen masks, 28 bytes a pixel together (some 230 MB at this size).
TEST_F(DepotGameRunTest, AHeadlessRunWithAScreenshotKeepsItsMemoryNearTheWindowedGames) {
    if (AddressSanitized) {
        GTEST_SKIP() << "memory figures of a sanitized build are not the game's";
    }
    const fs::path script = Script("shot", R"({"t": 1.0, "type": "tap-object", "object": "Depot/World/Buses/RedBus/Body"}
{"t": 1.6, "type": "key", "key": "Escape"}
{"t": 2.2, "type": "wheel", "delta": -1}
{"t": 2.6, "type": "tap-object", "object": "Depot/World/Stops/RedStop/Platform"}
)");
    const fs::path stats = folder / "shot.stats.json";
    const std::string arguments = "--frames 200 --size 3840x2160 --input " + script.string() +
                                  " --screenshot " + (folder / "shot.png").string() + " --stats " +
                                  stats.string();
    ASSERT_EQ(Run("shot", arguments), 0) << Read(folder / "shot.err");
    const double featureTargetsMb = 28.0 * 3840 * 2160 / (1024.0 * 1024.0);
    EXPECT_LT(Json::parse(Read(stats))["peakRssMb"].get<double>(), 400.0 + featureTargetsMb);
}

// Only what is bought takes part: a bus runs once bought, parked beside the start until then,
// and a stop has a queue once bought; a bus whose stop is not bought passes it without opening
// its door. Red is bought in a new game; blue and yellow in none of them, or one each.
TEST_F(DepotGameRunTest, BoughtBusesRunAndBoughtStopsQueue) {
    struct Line {
        std::string run;
        std::string colour;
        bool busBought;
        bool stopBought;
    };
    const Line lines[] = {{"new", "Red", true, true},
                          {"new", "Blue", false, false},
                          {"some", "Blue", true, false},
                          {"some", "Yellow", false, true}};
    ASSERT_EQ(Run("new", "--seconds 150 --fixed-dt 0.1"), 0) << Read(folder / "new.err");
    const Json newGame = Json::parse(Read(State("new")));
    SaveWithBought({BlueBus, YellowStop});
    ASSERT_EQ(Run("some", "--seconds 150 --fixed-dt 0.1"), 0) << Read(folder / "some.err");
    for (const Line& line : lines) {
        SCOPED_TRACE(line.run + " " + line.colour);
        const std::string bus = line.colour + "Bus";
        std::set<std::string> steps;
        int spawned = 0;
        int boarded = 0;
        int doors = 0;
        for (const Json& event : Events(line.run)) {
            if (event["event"] == "bus-step" && event["bus"] == bus) {
                steps.insert(event["step"].get<std::string>());
            }
            spawned += event["event"] == "passenger-spawned" && event["color"] == bus;
            boarded += event["event"] == "passenger-boarded" && event["bus"] == bus;
            doors += event["event"] == "door-open" && event["bus"] == bus;
        }
        // Once round to the stops and beyond, boarding only where there is a queue.
        EXPECT_EQ(steps.count("ToExit") == 1, line.busBought);
        EXPECT_EQ(spawned > 0, line.stopBought);
        EXPECT_EQ(boarded > 0, line.busBought && line.stopBought);
        EXPECT_EQ(doors > 0, line.busBought && line.stopBought);
        const Json state = Json::parse(Read(State(line.run)));
        const Json* facility = FacilityIn(state, "Facilities/" + bus);
        ASSERT_NE(facility, nullptr);
        const std::string parked = "Depot/World/ParkedBuses/Parked" + bus + "/TapTarget";
        EXPECT_EQ((*facility)["object"] == parked, !line.busBought) << (*facility)["object"];
        if (!line.busBought) {
            EXPECT_FALSE((*facility)["screen"].is_null());  // a player can tap it to buy it
        }
    }
    // Only buses in service are reported.
    EXPECT_EQ(newGame["buses"].size(), 1u);
}

// Half an hour of play at a coarse fixed step, from a save with every bus and stop bought and
// the office and both of its rooms at level 5 (so that every routine of the workers is open):
// every bus keeps going round the circuit, none is ever held on one step for long, passengers
// keep boarding and getting out, and every worker keeps doing its rounds.
TEST_F(DepotGameRunTest, HalfAnHourOfPlayKeepsEveryBusGoingRoundTheCircuit) {
    SaveWithBought({RedBus, BlueBus, YellowBus, RedStop, BlueStop, YellowStop, Office});
    ASSERT_EQ(Run("long", "--seconds 1800 --fixed-dt 0.1"), 0) << Read(folder / "long.err");
    ASSERT_TRUE(TraceReachesTheEnd("long", 1800.0));
    int boarded = 0;
    int out = 0;
    for (const Json& event : Events("long")) {
        boarded += event["event"] == "passenger-boarded" ? 1 : 0;
        out += event["event"] == "passenger-out" ? 1 : 0;
    }
    for (const char* bus : {"RedBus", "BlueBus", "YellowBus"}) {
        const auto steps = StepsOf("long", bus);
        ASSERT_FALSE(steps.empty()) << bus;
        int circuits = 0;
        double longestStep = 0.0;
        for (size_t i = 0; i < steps.size(); ++i) {
            circuits += steps[i].second == "AtStart" ? 1 : 0;
            const double end = i + 1 < steps.size() ? steps[i + 1].first : 1800.0;
            longestStep = std::max(longestStep, end - steps[i].first);
        }
        // A round takes about 100 s; the longest wait on one step (parking) about 30 s.
        EXPECT_GE(circuits, 15) << bus;
        EXPECT_LT(longestStep, 60.0) << bus;
    }
    EXPECT_GT(boarded, 100);
    EXPECT_GT(out, 100);

    // Workers: each starts its first task again and again, and never goes two minutes without
    // heading for a new position (the longest walk across the depot, a stay and a wait for a
    // turn at the office door take about one).
    struct Worker {
        const char* name;
        const char* firstTask;
    };
    std::map<std::string, int> lists;
    bool sat = false;
    for (const Worker& worker :
         {Worker{"Mechanic1", "BayChecks"}, Worker{"Mechanic2", "BayChecks"},
          Worker{"Cleaner", "SweepYellow"}, Worker{"OfficeWorker", "Paperwork"}}) {
        int rounds = 0;
        double last = 0.0;
        double longestGap = 0.0;
        std::string task;
        for (const Json& event : Events("long")) {
            if (event["event"] != "agent-task" || event["agent"] != worker.name) {
                continue;
            }
            if (event["task"] == worker.firstTask && task != worker.firstTask) {
                ++rounds;
            }
            task = event["task"].get<std::string>();
            longestGap = std::max(longestGap, event["t"].get<double>() - last);
            last = event["t"].get<double>();
            ++lists[event["list"].get<std::string>()];
            sat = sat || event["position"] == "Sofa";
        }
        longestGap = std::max(longestGap, 1800.0 - last);
        EXPECT_GE(rounds, 8) << worker.name;
        EXPECT_LT(longestGap, 120.0) << worker.name;
    }
    // The office worker's breaks came with the rooms, the sofa with the chill room's level 5.
    EXPECT_GT(lists["ChillBreak"], 0);
    EXPECT_GT(lists["ToiletBreak"], 0);
    EXPECT_TRUE(sat);
}

// An hour of play with the three buses and their stops bought, each bus tapped at random
// moments (the camera drawn back over the whole depot before every tap, Esc after it), so that
// every bus is tapped in every step of its circuit. No bus ever carries more than it seats or
// lets out more than it carried, passengers board only while a door is open at a stop, and
// every bus keeps going round. A fifth of a second per frame keeps the run short and the
// circuit as it is at 1/60 s (each wait ends at most a frame later).
TEST_F(DepotGameRunTest, AnHourOfBusTapsAtEveryStepNeverOverfillsABus) {
    SaveWithBought({RedBus, BlueBus, YellowBus, RedStop, BlueStop, YellowStop});

    const std::vector<std::string> buses = {"RedBus", "BlueBus", "YellowBus"};
    std::vector<std::pair<double, std::string>> taps;
    std::string lines;
    auto line = [&](double t, const std::string& rest) {
        lines += "{\"t\": " + std::to_string(t) + ", " + rest + "}\n";
    };
    std::minstd_rand random(12);
    for (double t = 2.0; t < 3600.0; t += 3.2 + 2.0 * double(random()) / random.max()) {
        const std::string& bus = buses[random() % buses.size()];
        taps.emplace_back(t, bus);
        line(t, R"("type": "tap-object", "object": "Depot/World/Buses/)" + bus + R"(/Body")");
        // Its close button, not Esc: a tap that missed the bus opened no popup, and Esc would
        // open the settings window instead.
        line(t + 0.6,
             R"("type": "tap-ui", "window": "UpgradeFacilityPopupView", "field": "CloseButton")");
        // The popup is gone by now; a drag and two wheel steps out show the whole depot.
        line(t + 1.8, R"("type": "down", "x": 640, "y": 360, "finger": 0)");
        line(t + 2.0, R"("type": "move", "x": 553, "y": 263, "finger": 0)");
        line(t + 2.2, R"("type": "move", "x": 466, "y": 166, "finger": 0)");
        line(t + 2.4, R"("type": "up", "x": 466, "y": 166, "finger": 0)");
        line(t + 2.6, R"("type": "wheel", "delta": -1)");
        line(t + 2.8, R"("type": "wheel", "delta": -1)");
    }
    const fs::path script = Script("hour", lines);
    ASSERT_EQ(Run("hour", "--seconds 3600 --fixed-dt 0.2 --input " + script.string()), 0)
        << Read(folder / "hour.err");
    ASSERT_TRUE(TraceReachesTheEnd("hour", 3600.0)) << LastEvents("hour");

    const Json state = Json::parse(Read(State("hour")));
    struct Bus {
        int capacity = 0;
        int aboard = 0;
        bool doorOpen = false;
        std::string step;
        std::vector<std::pair<double, std::string>> steps;
        std::set<std::string> tappedIn;
    };
    std::map<std::string, Bus> seen;
    for (const Json& bus : state["buses"]) {
        seen[bus["name"]].capacity = bus["capacity"];
    }
    ASSERT_EQ(seen.size(), buses.size());
    std::vector<double> opened;
    int boarded = 0;
    for (const Json& event : Events("hour")) {
        const std::string name = event["event"];
        if (name == "window-opened" && event["window"] == "UpgradeFacilityPopupView") {
            opened.push_back(event["t"]);
        }
        if (!event.contains("bus") || !seen.count(event["bus"])) {
            continue;
        }
        Bus& bus = seen[event["bus"]];
        const double t = event["t"];
        if (name == "bus-step") {
            bus.step = event["step"];
            bus.steps.emplace_back(t, bus.step);
        } else if (name == "door-open" || name == "door-close") {
            bus.doorOpen = name == "door-open";
        } else if (name == "passenger-boarded") {
            ++boarded;
            ++bus.aboard;
            EXPECT_TRUE(bus.doorOpen && bus.step == "ToStops") << event.dump();
            EXPECT_LE(bus.aboard, bus.capacity) << event.dump();
        } else if (name == "passenger-out") {
            --bus.aboard;
            EXPECT_GE(bus.aboard, 0) << event.dump();
        }
    }
    // A tap that reached its bus opened the popup within a few frames.
    for (const auto& [t, name] : taps) {
        const auto next = std::lower_bound(opened.begin(), opened.end(), t);
        Bus& bus = seen[name];
        const auto step = std::upper_bound(
            bus.steps.begin(), bus.steps.end(), t,
            [](double time, const std::pair<double, std::string>& s) { return time < s.first; });
        if (next != opened.end() && *next - t < 0.75 && step != bus.steps.begin()) {
            bus.tappedIn.insert(std::prev(step)->second);
        }
    }
    for (const Json& reported : state["buses"]) {
        const Bus& bus = seen[reported["name"]];
        const std::string& name = reported["name"];
        EXPECT_EQ(bus.tappedIn.size(), 10u) << name;
        EXPECT_EQ(reported["passengers"], bus.aboard) << name;
        int circuits = 0;
        double longestStep = 0.0;
        for (size_t i = 0; i < bus.steps.size(); ++i) {
            circuits += bus.steps[i].second == "AtStart" ? 1 : 0;
            const double end = i + 1 < bus.steps.size() ? bus.steps[i + 1].first : 3600.0;
            longestStep = std::max(longestStep, end - bus.steps[i].first);
        }
        EXPECT_GE(circuits, 30) << name;
        EXPECT_LT(longestStep, 60.0) << name;
    }
    EXPECT_GT(boarded, 300);
}

// A start after time away pays the income ticks missed, at most two hours of them, in a
// welcome-back popup that the player closes; a clock set back since the quit pays nothing.
TEST_F(DepotGameRunTest, AStartAfterTimeAwayPaysTheMissedTicksInAWelcomeBackPopup) {
    const fs::path time = dataDir / "Saves" / "LastSaveTime.data";
    const auto awayFor = [&](int64_t seconds) {
        Json saved = Json::parse(Read(time));
        saved["Save"]["savedAt"] = saved["Save"]["savedAt"].get<int64_t>() - seconds;
        std::ofstream(time) << saved.dump();
    };
    const fs::path script = folder / "close.jsonl";
    std::ofstream(script)
        << R"({"t": 2.0, "type": "tap-ui", "window": "WelcomeBackPopupView", "field": "CloseButton"})"
        << "\n";
    struct Case {
        const char* run;
        int64_t away;
        int ticks;
    };
    ASSERT_EQ(Run("quit", "--frames 30"), 0) << Read(folder / "quit.err");
    float money = Json::parse(Read(State("quit")))["money"].get<float>();
    float perTick = 0.0f;
    for (const Case& c : {Case{"tenMinutes", 600, 30}, Case{"fiveHours", 5 * 3600, 360},
                          Case{"clockSetBack", -3600, 0}}) {
        SCOPED_TRACE(c.run);
        awayFor(c.away);
        ASSERT_EQ(Run(c.run, "--seconds 3 --input " + script.string()), 0)
            << Read(folder / (std::string(c.run) + ".err"));
        std::vector<std::string> popup;
        Json paid;
        for (const Json& event : Events(c.run)) {
            if (event["event"] == "offline-income") {
                paid = event;
            } else if ((event["event"] == "window-opened" || event["event"] == "window-closed") &&
                       event["window"] == "WelcomeBackPopupView") {
                popup.push_back(event["event"]);
            }
        }
        const float now = Json::parse(Read(State(c.run)))["money"].get<float>();
        if (c.ticks == 0) {
            EXPECT_TRUE(paid.is_null());
            EXPECT_TRUE(popup.empty());
            EXPECT_EQ(now, money);
            continue;
        }
        ASSERT_FALSE(paid.is_null());
        EXPECT_EQ(paid["ticks"], c.ticks);
        // Every tick at the same income: the depot's levels are those of the quit.
        if (perTick == 0.0f) {
            perTick = paid["money"].get<float>() / c.ticks;
            EXPECT_GT(perTick, 0.0f);
        }
        EXPECT_FLOAT_EQ(paid["money"].get<float>(), perTick * c.ticks);
        EXPECT_EQ(now, money + paid["money"].get<float>());
        EXPECT_EQ(popup, (std::vector<std::string>{"window-opened", "window-closed"}));
        money = now;
    }
}

}  // namespace
}  // namespace depot
