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
#include "tools/balance/BalanceSimulation.h"
#include "tools/balance/GameAssets.h"
#include "tools/balance/Summary.h"

namespace game::facilities {
namespace {

namespace fs = std::filesystem;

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

// The shipped definitions played by the balance tool's cheapest-first player.
tools::balance::RunRecord ShippedRun(double hours) {
    static const tools::balance::GameAssets assets(fs::path(DEPOT_SOURCE_DIR) / "assets");
    static const tools::balance::FacilitySet facilities = assets.Load();
    return tools::balance::BalanceSimulation(facilities, {.seconds = hours * 3600.0}).Run();
}

TEST(AuthoredFacilitiesTest, ANewGameStartsAtOnceAndKeepsThePlayerBuying) {
    const tools::balance::RunRecord record = ShippedRun(0.5);
    ASSERT_FALSE(record.deadEnd);
    ASSERT_FALSE(record.purchases.empty());
    // The starting money buys something at once, and the depot earns from the start.
    const auto& first = record.purchases.front();
    EXPECT_EQ(first.time, 0.0);
    EXPECT_GT(first.incomePerTick, 0.0f);
    // About one purchase every one to two minutes over the first half hour.
    const auto summary = tools::balance::Summary::Of(record, 150.0);
    ASSERT_TRUE(summary.longestWait);
    EXPECT_LE(summary.longestWait->seconds, 150.0);
    EXPECT_GE(summary.purchases, 15u);
    EXPECT_LE(summary.purchases, 45u);
}

TEST(AuthoredFacilitiesTest, EveryFacilityCanReachItsMaximum) {
    const tools::balance::RunRecord record = ShippedRun(48.0);
    EXPECT_FALSE(record.deadEnd);
    EXPECT_TRUE(record.everythingAtMax);
}

}  // namespace
}  // namespace game::facilities
