#pragma once

// Small folders of facility definitions written by a test, read by the game's own loaders and
// played by the balance tool; and the shipped assets, read once per test program.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/balance/BalanceSimulation.h"
#include "tools/balance/FacilitySet.h"
#include "tools/balance/GameAssets.h"

namespace tools::balance::testing {

namespace fs = std::filesystem;

// The shipped assets' runtime: the game's loaders and the money counter's list.
inline const GameAssets& Shipped() {
    static const GameAssets assets(fs::path(DEPOT_SOURCE_DIR) / "assets");
    return assets;
}

class BalanceFixture : public ::testing::Test {
protected:
    // Writes Resources/Facilities/<name>.json with the given fields; the money counter pays it
    // unless unpaid.
    void Define(const std::string& name, const std::string& fields, bool paid = true) {
        fs::create_directories(Root() / "Facilities");
        std::ofstream(Root() / "Facilities" / (name + ".json"))
            << R"({"type": "FacilityScriptable", "fields": )" << fields << "}";
        if (paid) {
            counterList.push_back("Facilities/" + name);
        }
    }
    FacilitySet Load() const { return FacilitySet::Load(Shipped().Registry(), Root(), counterList); }
    fs::path Root() const { return _temp.Path() / "Resources"; }
    fs::path File(const std::string& name) const { return _temp.Path() / name; }
    // Writes a file of the test's own.
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(File(name)) << text;
        return File(name);
    }

    static RunRecord Play(const FacilitySet& facilities, const std::string& strategy,
                          double seconds, const std::string& sessions = "continuous",
                          uint64_t seed = 0) {
        std::string error;
        auto parsedStrategy = Strategy::Parse(strategy, error);
        auto parsedSessions = Sessions::Parse(sessions, error);
        EXPECT_TRUE(parsedStrategy && parsedSessions) << error;
        return BalanceSimulation(facilities, {*parsedStrategy, *parsedSessions, seconds, seed})
            .Run();
    }
    // The purchases as "Name level".
    static std::vector<std::string> Bought(const RunRecord& record) {
        std::vector<std::string> bought;
        for (const RunRecord::Purchase& purchase : record.purchases) {
            bought.push_back(record.names[purchase.facility] + " " +
                             std::to_string(purchase.level));
        }
        return bought;
    }

    std::vector<std::string> counterList;

private:
    ::depot::testing::TempFolder _temp{"depot-balance"};
};

}  // namespace tools::balance::testing
