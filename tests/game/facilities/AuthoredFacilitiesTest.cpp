// The facility definitions the game ships, loaded with the game's own loaders, checked for what
// an edit of the data can break: identities, masters, levels, icons and the pace of a new game.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/RegisterTypes.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/facilities/GameDataModel.h"
#include "tests/game/facilities/EconomyFixture.h"
#include "tools/balance/BalanceSimulation.h"

namespace game::facilities {
namespace {

namespace fs = std::filesystem;
using tools::balance::BalanceSimulation;

const fs::path kResources = fs::path(DEPOT_SOURCE_DIR) / "assets" / "Resources";

// The shipped resource folder with the loaders the game registers.
// The loaders read through the registry, so it lives as long as the test program.
std::shared_ptr<engine::core::Resources> ShippedResources() {
    static engine::core::Runtime runtime;
    static engine::serial::ComponentRegistry registry;
    static const bool registered = [] {
        game::RegisterTypes(runtime, registry);
        return true;
    }();
    (void)registered;
    auto resources = std::make_shared<engine::core::Resources>(kResources);
    registry.AddAssetLoaders(*resources);
    return resources;
}

// "module type index <- master", readable in a failure.
std::string Identity(FacilityModule module, FacilityType type, int index,
                     const std::string& master) {
    return std::to_string(static_cast<int>(module)) + " " + std::to_string(static_cast<int>(type)) +
           " " + std::to_string(index) + (master.empty() ? "" : " <- " + master);
}

// Saves match levels to definitions by their order, so these identities must not drift.
std::map<std::string, std::string> ExpectedIdentities() {
    using M = FacilityModule;
    using T = FacilityType;
    std::map<std::string, std::string> expected;
    const std::tuple<std::string, M, M> lines[] = {{"Red", M::RedBus, M::RedStop},
                                                   {"Blue", M::BlueBus, M::BlueStop},
                                                   {"Yellow", M::YellowBus, M::YellowStop}};
    for (const auto& [colour, bus, stop] : lines) {
        const std::string busPath = "Facilities/" + colour + "Bus";
        const std::string stopPath = "Facilities/" + colour + "Stop";
        expected[busPath] = Identity(bus, T::NoColor, 0, "");
        for (int seat = 0; seat < 3; ++seat) {
            expected[busPath + "Seat" + std::to_string(seat + 1)] =
                Identity(bus, T::Seat, seat, busPath);
        }
        expected[stopPath] = Identity(stop, T::StopBuild, 0, "");
        for (int bench = 0; bench < 2; ++bench) {
            expected[stopPath + "Bench" + std::to_string(bench + 1)] =
                Identity(stop, T::Bench, bench, stopPath);
        }
    }
    expected["Facilities/ChargingStation"] =
        Identity(M::ChargingStation, T::ChargingStation, 0, "");
    expected["Facilities/Office"] = Identity(M::Office, T::Office, 0, "");
    expected["Facilities/OfficeChillRoom"] =
        Identity(M::Office, T::ChillRoom, 0, "Facilities/Office");
    expected["Facilities/OfficeToilet"] = Identity(M::Office, T::Toilet, 0, "Facilities/Office");
    const std::string colours[] = {"Red", "Blue", "Yellow"};
    for (int i = 0; i < 3; ++i) {
        const std::string brush = "Facilities/Garage" + colours[i] + "Brush";
        expected[brush] = Identity(M::Garage, T::Brush, i, "");
        expected["Facilities/Garage" + colours[i] + "Lift"] =
            Identity(M::Garage, T::Lift, i, brush);
    }
    return expected;
}

TEST(AuthoredFacilitiesTest, EveryFileLoadsCleanlyWithItsFixedIdentity) {
    auto resources = ShippedResources();
    engine::core::LogCapture log;
    const auto definitions =
        resources->LoadAll<FacilityScriptable>(GameDataModel::FacilitiesFolder);
    // A misspelt field is only a warning in the game; here it fails.
    EXPECT_TRUE(log.Texts(engine::core::LogLevel::Warning).empty())
        << log.Texts(engine::core::LogLevel::Warning).front();
    EXPECT_TRUE(log.Texts(engine::core::LogLevel::Error).empty());

    int files = 0;
    for (const auto& entry : fs::directory_iterator(kResources / "Facilities")) {
        files += entry.path().extension() == ".json" ? 1 : 0;
    }
    EXPECT_EQ(definitions.size(), static_cast<std::size_t>(files));

    std::map<std::string, std::string> found;
    std::set<std::tuple<int, int, int>> seen;
    for (const auto& definition : definitions) {
        const std::string path = resources->PathOf(definition.get());
        SCOPED_TRACE(path);
        const FacilityClass& identity = definition->facilityClass;
        EXPECT_TRUE(seen.insert({static_cast<int>(identity.module), static_cast<int>(identity.type),
                                 identity.index})
                        .second)
            << "another definition has the same module, type and index";
        const auto& master = definition->masterScriptable;
        found[path] = Identity(identity.module, identity.type, identity.index,
                               master == nullptr ? "" : resources->PathOf(master.get()));
    }
    EXPECT_EQ(found, ExpectedIdentities());
}

TEST(AuthoredFacilitiesTest, DefinitionsAreUsableByThePopupAndTheBalance) {
    auto resources = ShippedResources();
    const auto definitions =
        resources->LoadAll<FacilityScriptable>(GameDataModel::FacilitiesFolder);
    ASSERT_FALSE(definitions.empty());
    for (const auto& definition : definitions) {
        const FacilityScriptable& d = *definition;
        SCOPED_TRACE(resources->PathOf(definition.get()));
        EXPECT_FALSE(d.FacilityName.empty());
        EXPECT_FALSE(d.Description.empty());
        EXPECT_FALSE(d.ModuleTitle.empty());
        EXPECT_TRUE(fs::is_regular_file(kResources / (d.MainImage + ".png"))) << d.MainImage;
        EXPECT_GE(d.MaxLevel, 1);
        EXPECT_GE(d.CurrentLevel, 0);
        EXPECT_LE(d.CurrentLevel, d.MaxLevel);
        EXPECT_GT(d.BuyCost, 0.0f);
        EXPECT_GT(d.UpgradeCost, 0.0f);
        EXPECT_GE(d.UpgradeCostFactor, 1.0f);
        EXPECT_GT(d.PassiveEarn, 0.0f);
        EXPECT_GE(d.PassiveEarnFactor, 0.0f);
        if (d.masterScriptable != nullptr) {
            const FacilityScriptable& master = *d.masterScriptable;
            // The master is the loaded definition itself, not a copy, so the balance finds it.
            EXPECT_TRUE(std::find(definitions.begin(), definitions.end(), d.masterScriptable) !=
                        definitions.end());
            EXPECT_EQ(static_cast<int>(master.facilityClass.module),
                      static_cast<int>(d.facilityClass.module));
            EXPECT_EQ(master.masterScriptable, nullptr);
            // A dependent never exceeds its master, so a higher maximum could never be reached.
            EXPECT_LE(d.MaxLevel, master.MaxLevel);
            EXPECT_LE(d.CurrentLevel, master.CurrentLevel);
        }
    }
}

TEST(AuthoredFacilitiesTest, ANewGameStartsAtOnceAndKeepsThePlayerBuying) {
    BalanceSimulation simulation(ShippedResources());
    ASSERT_EQ(simulation.GameData()->Money(), GameDataModel::StartMoney);
    simulation.Run(30.0f * 60.0f);

    ASSERT_FALSE(simulation.IsDeadEnd());
    ASSERT_FALSE(simulation.Purchases().empty());
    // The starting money buys something that earns before the first income tick.
    const auto& first = simulation.Purchases().front();
    EXPECT_EQ(first.time, 0.0f);
    EXPECT_GT(first.facility->currentIncome(), 0.0f);
    EXPECT_GT(simulation.IncomePerTick(), 0.0f);
    // About one purchase every one to two minutes over the first half hour.
    EXPECT_LE(simulation.LongestWait(30.0f * 60.0f), 150.0f);
    EXPECT_GE(simulation.PurchasesBetween(0.0f, 30.0f * 60.0f), 15);
    EXPECT_LE(simulation.PurchasesBetween(0.0f, 30.0f * 60.0f), 45);
}

TEST(AuthoredFacilitiesTest, EveryFacilityCanReachItsMaximum) {
    BalanceSimulation simulation(ShippedResources());
    simulation.Run(48.0f * 3600.0f);
    EXPECT_FALSE(simulation.IsDeadEnd());
    EXPECT_TRUE(simulation.EverythingAtMax());
}

// The simulation itself, over small hand-made folders.
using BalanceSimulationTest = testing::EconomyFixture;

TEST_F(BalanceSimulationTest, ReportsADeadEndWhenNothingEarnsAndNothingIsAffordable) {
    Define("Dear", R"({"facilityClass": {"module": 7, "type": 7}, "BuyCost": 2001})");
    Start();
    BalanceSimulation simulation(resources);
    simulation.Run(3600.0f);
    EXPECT_TRUE(simulation.IsDeadEnd());
    EXPECT_TRUE(simulation.Purchases().empty());
    EXPECT_EQ(simulation.Time(), 0.0f);
}

TEST_F(BalanceSimulationTest, PaysEveryTickAndBuysTheCheapestAllowedPurchaseAtOnce) {
    // The seat is cheapest but waits for its master; the bus pays 10 per tick, then 15.
    Define("Bus", R"({"facilityClass": {"module": 1, "type": 0}, "BuyCost": 2000,
                      "PassiveEarn": 10, "PassiveEarnFactor": 5, "UpgradeCost": 100,
                      "UpgradeCostFactor": 2, "MaxLevel": 2})");
    Define("Seat", R"({"facilityClass": {"module": 1, "type": 1}, "BuyCost": 50,
                       "PassiveEarn": 1, "MaxLevel": 1, "masterScriptable": "Facilities/Bus"})");
    Start();
    BalanceSimulation simulation(resources);
    simulation.Run(3600.0f);
    const auto& purchases = simulation.Purchases();
    ASSERT_EQ(purchases.size(), 3u);
    EXPECT_EQ(simulation.PathOf(*purchases[0].facility), "Facilities/Bus");
    EXPECT_EQ(purchases[0].time, 0.0f);
    EXPECT_EQ(purchases[0].incomePerTick, 10.0f);
    // 50 after five ticks of 10.
    EXPECT_EQ(simulation.PathOf(*purchases[1].facility), "Facilities/Seat");
    EXPECT_EQ(purchases[1].time, 100.0f);
    // The upgrade for 100 after ten more ticks of 11.
    EXPECT_EQ(simulation.PathOf(*purchases[2].facility), "Facilities/Bus");
    EXPECT_EQ(purchases[2].level, 2);
    EXPECT_EQ(purchases[2].price, 100.0f);
    EXPECT_EQ(purchases[2].time, 300.0f);
    EXPECT_EQ(purchases[2].incomePerTick, 16.0f);
    EXPECT_TRUE(simulation.EverythingAtMax());
    EXPECT_FALSE(simulation.IsDeadEnd());
    EXPECT_EQ(simulation.LongestWait(3600.0f), 200.0f);
    EXPECT_EQ(simulation.LongestWait(50.0f), 100.0f);
    EXPECT_EQ(simulation.PurchasesBetween(0.0f, 100.0f), 1);
}

}  // namespace
}  // namespace game::facilities
