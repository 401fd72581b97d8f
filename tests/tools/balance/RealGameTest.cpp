// The balance tool's simulation against the real game: the depot executable, run headless with
// scripted taps that make the simulated player's purchases at the same moments, and quit and
// started again between two sessions, ends each session with the simulation's money, levels
// and purchases.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/main/GameRunFixture.h"
#include "tests/tools/balance/BalanceFixture.h"

namespace tools::balance {
namespace {

namespace fs = std::filesystem;
using depot::testing::Json;

constexpr double PlaySeconds = 310.0;
constexpr double AwaySeconds = 600.0;
constexpr double Period = 20.0;

struct GamePurchase {
    double t = 0.0;
    std::string facility;
    int level = 0;
    float price = 0.0f;
};

class RealGameTest : public depot::testing::GameRunTest {
protected:
    // When the run's game loaded its money (the counter's income counts from there), and its
    // purchases.
    double LoadTime(const std::string& run) const {
        for (const Json& event : Events(run)) {
            if (event["event"] == "money-changed") {
                return event["t"].get<double>();
            }
        }
        return -1.0;
    }
    // What the start paid for the time away, and when.
    std::optional<Json> OfflineIncome(const std::string& run) const {
        for (const Json& event : Events(run)) {
            if (event["event"] == "offline-income") {
                return event;
            }
        }
        return std::nullopt;
    }
    // When the first income came: the first money change after the load that no purchase of
    // the same frame, nor the time away, explains.
    double FirstIncome(const std::string& run) const {
        const double load = LoadTime(run);
        std::vector<double> purchases;
        for (const GamePurchase& purchase : Purchases(run)) {
            purchases.push_back(purchase.t);
        }
        if (const auto away = OfflineIncome(run)) {
            purchases.push_back((*away)["t"].get<double>());
        }
        for (const Json& event : Events(run)) {
            const double t = event["t"].get<double>();
            if (event["event"] == "money-changed" && t > load &&
                std::find(purchases.begin(), purchases.end(), t) == purchases.end()) {
                return t;
            }
        }
        return -1.0;
    }
    std::vector<GamePurchase> Purchases(const std::string& run) const {
        std::vector<GamePurchase> purchases;
        for (const Json& event : Events(run)) {
            if (event["event"] == "facility-bought" || event["event"] == "facility-upgraded") {
                purchases.push_back({event["t"].get<double>(), event["facility"].get<std::string>(),
                                     event["level"].get<int>(), event["price"].get<float>()});
            }
        }
        return purchases;
    }
};

TEST_F(RealGameTest, TheGameBuysWhatTheSimulationBuysAndEndsEachSessionWithItsMoneyAndLevels) {
    // Where each facility's view stands in the depot, from a short run; then a new game again.
    ASSERT_EQ(Run("probe", "--frames 3"), 0) << Read(folder / "probe.err");
    const Json probe = Json::parse(Read(State("probe")));
    fs::remove_all(folder / "data");

    // Facilities that stand still on screen, two sessions with ten minutes away between them.
    const fs::path order = folder / "stops.order";
    std::ofstream(order) << "RedStop 3\nRedStopBench1\nRedStopBench2\nRedStopBench1 3\n"
                            "ChargingStation\nRedStop 5\nOffice\n";
    std::string error;
    const auto strategy = Strategy::Parse("order:" + order.string(), error);
    const auto sessions = Sessions::Parse("play 310s, away 10m", error);
    ASSERT_TRUE(strategy && sessions) << error;
    const FacilitySet shipped = testing::Shipped().Load();
    const RunRecord record =
        BalanceSimulation(shipped, {*strategy, *sessions, 2 * PlaySeconds + AwaySeconds, 0}).Run();
    ASSERT_GE(record.purchases.size(), 5u);
    ASSERT_EQ(record.purchases.back().session, 1u);

    // The same purchases by taps, each after the income tick the simulation made it at and
    // well before the next one; the second run starts with the welcome-back popup, closed first.
    const double starts[] = {0.0, PlaySeconds + AwaySeconds};
    const std::string runs[] = {"first", "second"};
    for (std::size_t session = 0; session < 2; ++session) {
        std::string script;
        if (session == 1) {
            // Ten minutes away: the save is dated that much earlier.
            const fs::path time = dataDir / "Saves" / "LastSaveTime.data";
            Json saved = Json::parse(Read(time));
            saved["Save"]["savedAt"] = saved["Save"]["savedAt"].get<int64_t>() -
                                       static_cast<int64_t>(AwaySeconds);
            std::ofstream(time) << saved.dump();
            script += Json{{"t", 0.9},
                           {"type", "tap-ui"},
                           {"window", "WelcomeBackPopupView"},
                           {"field", "CloseButton"}}
                          .dump() +
                      "\n";
        }
        std::map<double, int> atMoment;
        for (const RunRecord::Purchase& purchase : record.purchases) {
            if (purchase.session != session) {
                continue;
            }
            const double moment = purchase.time - starts[session];
            const int turn = atMoment[moment]++;
            ASSERT_LT(turn, 5) << "five purchases at one tick fill its 20 s";
            const Json* facility = FacilityIn(probe, record.paths[purchase.facility]);
            ASSERT_NE(facility, nullptr) << record.paths[purchase.facility];
            // After the welcome-back popup has gone in the second run.
            const double t = moment + (session == 1 ? 2.0 : 1.0) + 3.0 * turn;
            script += Json{{"t", t}, {"type", "tap-object"}, {"object", (*facility)["object"]}}.dump() +
                      "\n" +
                      Json{{"t", t + 1.0},
                           {"type", "tap-ui"},
                           {"window", "UpgradeFacilityPopupView"},
                           {"field", "upgradeButton"}}
                          .dump() +
                      "\n" + Json{{"t", t + 2.0}, {"type", "key"}, {"key", "Escape"}}.dump() + "\n";
        }
        const fs::path input = folder / (runs[session] + ".input.jsonl");
        std::ofstream(input) << script;
        // Seeded: the workers walk the depot by chance, and one standing in front of a facility
        // at a tap takes the tap (a worker is picked up); a seed gives every run the same walk.
        ASSERT_EQ(Run(runs[session],
                      "--seed 1 --seconds 310 --fixed-dt 0.1 --input " + input.string()),
                  0)
            << Read(folder / (runs[session] + ".err"));
        EXPECT_EQ(Read(folder / (runs[session] + ".err")).find("skipped"), std::string::npos)
            << Read(folder / (runs[session] + ".err"))
            << script;
    }

    // The second start paid the ten minutes away as the simulation did.
    const auto away = OfflineIncome("second");
    ASSERT_TRUE(away.has_value());
    EXPECT_EQ((*away)["ticks"], 30);
    for (const RunRecord::Row& row : record.rows) {
        if (row.sessionStart && row.session == 1) {
            EXPECT_EQ((*away)["money"].get<float>(), row.awayPaid);
        }
    }
    EXPECT_FALSE(OfflineIncome("first").has_value());

    // The game's income counts from its load, a whole period to the first tick, in both runs.
    std::vector<GamePurchase> bought;
    for (std::size_t session = 0; session < 2; ++session) {
        const double load = LoadTime(runs[session]);
        ASSERT_GE(load, 0.0);
        ASSERT_LT(load, 0.9) << "the taps come a second after each tick";
        EXPECT_NEAR(FirstIncome(runs[session]), load + Period, 0.15) << runs[session];
        for (GamePurchase purchase : Purchases(runs[session])) {
            purchase.t += starts[session] - load;
            bought.push_back(purchase);
        }
    }
    ASSERT_EQ(bought.size(), record.purchases.size());
    for (std::size_t i = 0; i < bought.size(); ++i) {
        const RunRecord::Purchase& simulated = record.purchases[i];
        SCOPED_TRACE(record.paths[simulated.facility] + " " + std::to_string(simulated.level));
        EXPECT_EQ(bought[i].facility, record.paths[simulated.facility]);
        EXPECT_EQ(bought[i].level, simulated.level);
        EXPECT_EQ(bought[i].price, simulated.price);
        // Between the tick it follows and the next: the same moment for the economy.
        EXPECT_GT(bought[i].t, simulated.time);
        EXPECT_LT(bought[i].t, simulated.time + Period);
    }

    // Each session ends with the simulation's money and levels.
    std::vector<int> levels = record.startLevels;
    float money = 0.0f;
    for (std::size_t session = 0; session < 2; ++session) {
        for (const RunRecord::Row& row : record.rows) {
            if (row.session == session) {
                money = row.money;
            }
        }
        for (const RunRecord::Purchase& purchase : record.purchases) {
            if (purchase.session == session) {
                levels[purchase.facility] = purchase.level;
            }
        }
        const Json state = Json::parse(Read(State(runs[session])));
        EXPECT_EQ(state["money"].get<float>(), money) << runs[session];
        for (std::size_t i = 0; i < record.paths.size(); ++i) {
            const Json* facility = FacilityIn(state, record.paths[i]);
            ASSERT_NE(facility, nullptr) << record.paths[i];
            EXPECT_EQ((*facility)["level"], levels[i]) << runs[session] << " " << record.paths[i];
        }
    }
    EXPECT_EQ(money, record.money);
    EXPECT_EQ(levels, record.levels);
}

}  // namespace
}  // namespace tools::balance
