// Plays the shipped depot through the depot executable: a new game buys and upgrades with the
// player's taps, the next start restores it, and a bus held on its lift by its popup goes on
// once the popup closes.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/main/GameRunFixture.h"

namespace depot {
namespace {

namespace fs = std::filesystem;
using testing::Json;

class DepotGameRunTest : public testing::GameRunTest {
protected:
    fs::path Script(const std::string& name, const std::string& lines) const {
        const fs::path file = folder / (name + ".input.jsonl");
        std::ofstream(file) << lines;
        return file;
    }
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
    ASSERT_EQ(Run("first", "--seconds 45 --fixed-dt 0.05 --input " + script.string()), 0)
        << Read(folder / "first.err");

    std::vector<std::string> seen;
    for (const Json& event : Events("first")) {
        if (event["event"] == "facility-bought" || event["event"] == "facility-upgraded") {
            seen.push_back(event["event"].get<std::string>() + " " +
                           event["facility"].get<std::string>() + " " +
                           std::to_string(event["level"].get<int>()));
        } else if (event["event"] == "window-closed" || event["event"] == "save-written") {
            seen.push_back(event["event"].get<std::string>());
        }
    }
    // Each purchase is saved when it is made, and the quit saves again.
    EXPECT_EQ(seen, (std::vector<std::string>{"save-written",
                                              "facility-bought Facilities/RedStopBench1 1",
                                              "window-closed", "save-written",
                                              "facility-upgraded Facilities/RedStop 2",
                                              "save-written"}));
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
    ASSERT_EQ(Run("hold", "--seconds 50 --fixed-dt 0.05 --input " + script.string()), 0)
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

// Half an hour of play at a coarse fixed step: every bus keeps going round the circuit, none is
// ever held on one step for long, and passengers keep boarding and getting out.
TEST_F(DepotGameRunTest, HalfAnHourOfPlayKeepsEveryBusGoingRoundTheCircuit) {
    ASSERT_EQ(Run("long", "--seconds 1800 --fixed-dt 0.1"), 0) << Read(folder / "long.err");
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
}

}  // namespace
}  // namespace depot
