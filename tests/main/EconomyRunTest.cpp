// Plays the economy fixture (tests/data/economy) through the depot executable: a tap on a
// facility opens its popup, taps on the popup's button buy and upgrade it, and the next start
// finds the money and levels the first run saved.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace depot {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class EconomyRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / (std::string("depot-economy-run-") + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // One headless run of the fixture on the test's data folder; the exit status.
    int Run(const std::string& name, const std::string& arguments) {
        const fs::path assets = fs::path(DEPOT_SOURCE_DIR) / "tests/data/economy";
        const std::string command = std::string(DEPOT_BINARY_DIR) +
                                    "/main/depot --headless --assets " + assets.string() +
                                    " --data-dir " + (folder / "data").string() + " --trace " +
                                    Trace(name).string() + " --dump-state " + State(name).string() +
                                    " " + arguments + " 2>" + (folder / (name + ".err")).string();
        const int raw = std::system(command.c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    fs::path Trace(const std::string& name) const { return folder / (name + ".jsonl"); }
    fs::path State(const std::string& name) const { return folder / (name + ".json"); }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::vector<Json> Events(const std::string& name) const {
        std::vector<Json> events;
        std::istringstream lines(Read(Trace(name)));
        for (std::string line; std::getline(lines, line);) {
            events.push_back(Json::parse(line));
        }
        return events;
    }
    static const Json* FacilityIn(const Json& state, const std::string& name) {
        for (const Json& facility : state["facilities"]) {
            if (facility["name"] == name) {
                return &facility;
            }
        }
        return nullptr;
    }

    fs::path folder;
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
                        "facility-bought Facilities/RedBus 1 500",
                        "money-changed 1450",
                        "facility-upgraded Facilities/RedBus 2 50",
                        "window-closed UpgradeFacilityPopupView",
                        "save-written SaveData",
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
