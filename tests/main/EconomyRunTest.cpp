// Plays the economy fixture (tests/data/economy) through the depot executable: a tap on a
// facility opens its popup, taps on the popup's button buy and upgrade it, and the next start
// finds the money and levels the first run saved.

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "tests/main/GameRunFixture.h"

namespace depot {
namespace {

namespace fs = std::filesystem;
using testing::Json;

class EconomyRunTest : public testing::GameRunTest {
protected:
    EconomyRunTest() { assets = fs::path(DEPOT_SOURCE_DIR) / "tests/data/economy"; }
};

TEST_F(EconomyRunTest, TapsBuyAndUpgradeAFacilityAndTheNextStartRestoresMoneyAndLevels) {
    const fs::path script = fs::path(DEPOT_SOURCE_DIR) / "tests/data/economy/script.jsonl";
    ASSERT_EQ(Run("first", "--seconds 3 --input " + script.string()), 0)
        << Read(folder / "first.err");
    EXPECT_EQ(Read(folder / "first.err").find("skipped"), std::string::npos)
        << Read(folder / "first.err");

    std::vector<std::string> seen;
    for (const Json& event : Events("first")) {
        const std::string kind = event["event"];
        if (kind == "window-opened" || kind == "window-closed") {
            seen.push_back(kind + " " + event["window"].get<std::string>());
        } else if (kind == "facility-bought" || kind == "facility-upgraded") {
            seen.push_back(kind + " " + event["facility"].get<std::string>() + " " +
                           std::to_string(event["level"].get<int>()) + " " +
                           std::to_string(event["price"].get<int>()));
        } else if (kind == "money-changed") {
            seen.push_back(kind + " " + std::to_string(event["money"].get<int>()));
        } else if (kind == "save-written") {
            seen.push_back(kind + " " + event["key"].get<std::string>());
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "money-changed 2000",
                        "window-opened MoneyCounterUIView",
                        "window-opened UpgradeFacilityPopupView",
                        "money-changed 1500",
                        // The purchase is saved at once; the upgrade 0.4 s later waits for the
                        // end of that second (2.6 s), before the popup has finished closing.
                        // Each save writes the record, then its time.
                        "save-written SaveData",
                        "save-written LastSaveTime",
                        "facility-bought Facilities/RedBus 1 500",
                        "money-changed 1450",
                        "facility-upgraded Facilities/RedBus 2 50",
                        "save-written SaveData",
                        "save-written LastSaveTime",
                        "window-closed UpgradeFacilityPopupView",
                        "save-written SaveData",
                        "save-written LastSaveTime",
                    }));
    const Json first = Json::parse(Read(State("first")));
    EXPECT_FLOAT_EQ(first["money"].get<float>(), 1450.0f);
    EXPECT_TRUE(first["windows"]["UpgradeFacilitiesPopup"].is_null());

    ASSERT_EQ(Run("second", "--seconds 1"), 0) << Read(folder / "second.err");
    const Json second = Json::parse(Read(State("second")));
    EXPECT_FLOAT_EQ(second["money"].get<float>(), 1450.0f);
    EXPECT_EQ(second["windows"]["MoneyCounter"], "MoneyCounterUIView");
    const Json* bus = FacilityIn(second, "Facilities/RedBus");
    ASSERT_NE(bus, nullptr) << second.dump(2);
    EXPECT_EQ((*bus)["module"], "RedBus");
    EXPECT_EQ((*bus)["type"], "NoColor");
    EXPECT_EQ((*bus)["index"], 0);
    EXPECT_EQ((*bus)["level"], 2);
    EXPECT_EQ((*bus)["maxLevel"], 20);
    EXPECT_FLOAT_EQ((*bus)["buyCost"].get<float>(), 500.0f);
    EXPECT_FLOAT_EQ((*bus)["upgradeCost"].get<float>(), 57.5f);
    EXPECT_FLOAT_EQ((*bus)["income"].get<float>(), 1.15f);
    EXPECT_EQ((*bus)["object"], "Depot/RedBus");
    // No popup covers it now: it is on screen.
    ASSERT_TRUE((*bus)["screen"].is_array());
    EXPECT_GT((*bus)["screen"][0].get<double>(), 0.0);
    const Json* seat = FacilityIn(second, "Facilities/RedBusSeat1");
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ((*seat)["level"], 0);
    const Json* office = FacilityIn(second, "Facilities/Office");
    ASSERT_NE(office, nullptr);
    EXPECT_EQ((*office)["level"], 1);
    // The second run saved on quit too, without any purchase.
    EXPECT_EQ(Events("second").back()["event"], "save-written");
}

TEST_F(EconomyRunTest, APausedGameStillOpensTheMoneyCounter) {
    ASSERT_EQ(Run("paused", "--time-scale 0 --frames 180"), 0) << Read(folder / "paused.err");
    const Json state = Json::parse(Read(State("paused")));
    EXPECT_EQ(state.at("windows").value("MoneyCounter", ""), "MoneyCounterUIView");
}

// A kill gives the game no chance to save: what the next start finds is what was saved as the
// purchases were made.
TEST_F(EconomyRunTest, AKillAfterPurchasesLosesNoneOfThem) {
    const fs::path script = fs::path(DEPOT_SOURCE_DIR) / "tests/data/economy/script.jsonl";
    const pid_t pid = Start("killed", "--seconds 3600 --input " + script.string());
    // The purchase's save at 1.6 s, and the upgrade's at the end of that second, each the
    // record and its time.
    ASSERT_TRUE(WaitForEvents(pid, "killed", "save-written", 4)) << Read(folder / "killed.err");
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    EXPECT_EQ(Wait(pid), -1);

    ASSERT_EQ(Run("next", "--frames 3"), 0) << Read(folder / "next.err");
    const Json next = Json::parse(Read(State("next")));
    EXPECT_FLOAT_EQ(next["money"].get<float>(), 1450.0f);
    const Json* bus = FacilityIn(next, "Facilities/RedBus");
    ASSERT_NE(bus, nullptr) << next.dump(2);
    EXPECT_EQ((*bus)["level"], 2);
}

// The signals a system sends to end a program end a headless run as a quit: it saves and exits 0.
TEST_F(EconomyRunTest, TermIntAndHupEndAHeadlessRunAsAQuitThatSaves) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(folder / "data");
        const std::string name = "signal" + std::to_string(signal);
        const pid_t pid = Start(name, "--seconds 3600");
        ASSERT_TRUE(WaitForEvents(pid, name, "window-opened", 1)) << Read(folder / (name + ".err"));
        ASSERT_EQ(::kill(pid, signal), 0);
        ASSERT_EQ(Wait(pid), 0) << Read(folder / (name + ".err"));
        EXPECT_EQ(Events(name).back()["event"], "save-written");
        const Json save = Json::parse(Read(folder / "data" / "Saves" / "SaveData.data"));
        EXPECT_EQ(save["Save"]["savedMoney"], 2000.0);
        EXPECT_TRUE(fs::exists(State(name))) << "the run ended as a quit does";
    }
}

TEST_F(EconomyRunTest, AFacilityBehindTheOpenPopupHasNoScreenPoint) {
    const fs::path script = folder / "tap-bus.jsonl";
    std::ofstream(script) << R"({"t": 0.8, "type": "tap-object", "object": "RedBus"})"
                          << "\n";
    ASSERT_EQ(Run("open", "--seconds 2 --input " + script.string()), 0)
        << Read(folder / "open.err");
    const Json state = Json::parse(Read(State("open")));
    EXPECT_EQ(state["windows"]["UpgradeFacilitiesPopup"], "UpgradeFacilityPopupView");
    const Json* bus = FacilityIn(state, "Facilities/RedBus");
    ASSERT_NE(bus, nullptr);
    EXPECT_TRUE((*bus)["screen"].is_null());
}

}  // namespace
}  // namespace depot
