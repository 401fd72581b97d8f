// depot_balance: plays a new game with a simple player over the authored facility definitions
// and prints every purchase with a summary of the pace.
//
//   depot_balance [--assets DIR] [--hours H]
//
// Exit status 0 when the run ends with everything at its maximum or at the time limit, 1 on a
// dead end, 2 on bad arguments or unusable data.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/RegisterTypes.h"
#include "tools/balance/BalanceSimulation.h"

namespace {

namespace fs = std::filesystem;
using tools::balance::BalanceSimulation;
using tools::balance::Purchase;

// "1:05:20" or "5:20".
std::string Clock(float seconds) {
    // Rounding comes before the split, so that seconds carry over: 59.6 becomes 60 and prints as
    // 1:00, not 0:60.
    const int total = static_cast<int>(std::lround(seconds));
    char text[32];
    if (total >= 3600) {
        // For 3920 s: 3920 / 3600 = 1, 3920 / 60 = 65 and 65 % 60 = 5, 3920 % 60 = 20, which gives
        // 1:05:20.
        std::snprintf(text, sizeof text, "%d:%02d:%02d", total / 3600, total / 60 % 60, total % 60);
    } else {
        std::snprintf(text, sizeof text, "%d:%02d", total / 60, total % 60);
    }
    return text;
}

std::string ShortName(const BalanceSimulation& simulation,
                      const game::facilities::FacilityModel& facility) {
    const std::string path = simulation.PathOf(facility);
    const auto slash = path.rfind('/');
    // A path without a slash is its own short name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// When the simulated player bought level 1 and when it reached the maximum; "start" for a level
// the new game already has, "-" for never.
std::string Reached(const BalanceSimulation& simulation,
                    const game::facilities::FacilityModel& facility, int level) {
    // The definition holds the level a new game begins with, so a level at or below it has no
    // purchase to look for.
    if (facility.facilityScriptable()->CurrentLevel >= level) {
        return "start";
    }
    for (const Purchase& purchase : simulation.Purchases()) {
        // Facilities are matched by address, so two with equal figures are not confused.
        if (purchase.facility.get() == &facility && purchase.level == level) {
            return Clock(purchase.time);
        }
    }
    return "-";
}

void PrintDefinitions(const BalanceSimulation& simulation) {
    std::printf("Facilities (income per 20 s tick; upgrade prices 1->2 and to the maximum)\n");
    std::printf("%-18s %5s %3s %7s %8s %8s %8s %8s %8s %8s\n", "facility", "start", "max", "buy",
                "income 1", "max", "upgrade 2", "max", "bought", "maxed");
    for (const auto& [facilityClass, model] : simulation.Balance()->FacilityModels()) {
        const auto& definition = *model->facilityScriptable();
        const int max = definition.MaxLevel;
        // Level 1 earns PassiveEarn and each further level adds the factor: 40 with a factor of 10
        // and 8 levels ends at 40 + 7 * 10 = 110.
        const float incomeMax =
            definition.PassiveEarn + static_cast<float>(max - 1) * definition.PassiveEarnFactor;
        // The step from 1 to 2 costs UpgradeCost and each later one is dearer by the factor, so
        // the last step has the exponent max - 2. With 300, 1.15 and 4 levels it costs 300 *
        // 1.15^2 = 396.75. A facility of one level has no upgrade, hence 0.
        const float lastUpgrade =
            max >= 2 ? definition.UpgradeCost *
                           std::pow(definition.UpgradeCostFactor, static_cast<float>(max - 2))
                     : 0.0f;
        // The temporary strings live until the call ends, so their c_str() pointers hold while it
        // prints.
        std::printf("%-18s %5d %3d %7.0f %8.1f %8.1f %9.0f %8.0f %8s %8s\n",
                    ShortName(simulation, *model).c_str(), definition.CurrentLevel, max,
                    definition.BuyCost, definition.PassiveEarn, incomeMax, definition.UpgradeCost,
                    lastUpgrade, Reached(simulation, *model, 1).c_str(),
                    Reached(simulation, *model, max).c_str());
    }
    std::printf("\n");
}

void PrintPurchases(const BalanceSimulation& simulation) {
    std::printf("Purchases of the player who buys the cheapest thing as soon as it can\n");
    std::printf("%8s %6s  %-20s %5s %10s %12s\n", "time", "wait", "facility", "level", "price",
                "income/tick");
    // The first wait counts from the start of the game. Purchases made at the same moment show a
    // wait of 0.
    float last = 0.0f;
    for (const Purchase& purchase : simulation.Purchases()) {
        std::printf("%8s %5.0fs  %-20s %5d %10.0f %12.1f\n", Clock(purchase.time).c_str(),
                    purchase.time - last, ShortName(simulation, *purchase.facility).c_str(),
                    purchase.level, purchase.price, purchase.incomePerTick);
        last = purchase.time;
    }
    std::printf("\n");
}

void PrintSummary(const BalanceSimulation& simulation) {
    std::printf("Summary\n");
    std::printf("purchases per 5 minutes over the first hour:");
    // Twelve windows of 300 s: 0 to 300 up to 3300 to 3600.
    for (int window = 0; window < 12; ++window) {
        std::printf(" %d", simulation.PurchasesBetween(static_cast<float>(window) * 300.0f,
                                                       static_cast<float>(window + 1) * 300.0f));
    }
    std::printf("\n");
    // One second is enough to catch what is bought at time 0, as the first income comes a whole
    // tick later.
    std::printf("purchases at the start: %d\n", simulation.PurchasesBetween(0.0f, 1.0f));
    std::printf("purchases in the first 30 minutes: %d, in the second: %d\n",
                simulation.PurchasesBetween(0.0f, 1800.0f),
                simulation.PurchasesBetween(1800.0f, 3600.0f));
    // The overall figure uses a limit one second past the end of the run, so a purchase at the
    // very last moment lies inside it.
    std::printf(
        "longest wait in the first 30 minutes: %.0f s, in the first hour: %.0f s, "
        "overall: %.0f s\n",
        simulation.LongestWait(1800.0f), simulation.LongestWait(3600.0f),
        simulation.LongestWait(simulation.Time() + 1.0f));
    std::printf("purchases per hour:");
    // The end itself is included, so a run that stops exactly on the hour prints one more window
    // for purchases at that moment: 24 hours give 25 counts.
    for (float hour = 0.0f; hour <= simulation.Time(); hour += 3600.0f) {
        std::printf(" %d", simulation.PurchasesBetween(hour, hour + 3600.0f));
    }
    std::printf("\n");
    std::printf("purchases in all: %zu\n", simulation.Purchases().size());
    // Asked before the dead end, so a finished game is reported as finished. The moment is that of
    // the last purchase; with no purchases the game began at its maximum and 0:00 is printed.
    if (simulation.EverythingAtMax()) {
        std::printf(
            "everything at its maximum after %s\n",
            Clock(simulation.Purchases().empty() ? 0.0f : simulation.Purchases().back().time)
                .c_str());
    } else if (simulation.IsDeadEnd()) {
        std::printf("DEAD END at %s: nothing earns and nothing can be bought\n",
                    Clock(simulation.Time()).c_str());
    } else {
        std::printf("not everything at its maximum when the run stopped at %s\n",
                    Clock(simulation.Time()).c_str());
    }
}

int Usage(const std::string& line) {
    std::fprintf(stderr, "depot_balance: %s\nusage: depot_balance [--assets DIR] [--hours H]\n",
                 line.c_str());
    // Returning the exit status lets main report and leave in one statement.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path assets = fs::path(DEPOT_SOURCE_DIR) / "assets";
    float hours = 24.0f;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Each option takes a value, so a last argument standing alone is refused before its name
        // is looked at. That is why the message allows for both mistakes.
        if (i + 1 >= argc) {
            return Usage("missing value or unknown option " + std::string(option));
        }
        // Moves past the value, so the loop does not read it as an option.
        const std::string value = argv[++i];
        if (option == "--assets") {
            assets = value;
        } else if (option == "--hours") {
            char* end = nullptr;
            hours = std::strtof(value.c_str(), &end);
            // Refuses text without a number, text with something after it such as 5h, and anything
            // not above zero. The negated comparison also catches NaN, which would pass a test for
            // hours <= 0.
            if (end == value.c_str() || *end != '\0' || !(hours > 0.0f)) {
                return Usage("--hours: not a positive number: " + value);
            }
        } else {
            return Usage("unknown option " + std::string(option));
        }
    }
    std::error_code ignored;
    // The overload with an error code returns false where the other would throw, and this line
    // stands outside the try block.
    if (!fs::is_directory(assets / "Resources" / "Facilities", ignored)) {
        return Usage("no Resources/Facilities folder in " + assets.string());
    }

    // The game's types in a runtime of their own; only the registry's asset loaders are used.
    engine::core::Runtime runtime;
    engine::serial::ComponentRegistry registry;
    game::RegisterTypes(runtime, registry);
    auto resources = std::make_shared<engine::core::Resources>(assets / "Resources");
    // The registry must already know the game's types, and the loaders must be in place before the
    // simulation loads its definitions through these resources.
    registry.AddAssetLoaders(*resources);
    try {
        BalanceSimulation simulation(resources);
        // The folder can exist and hold no definitions; that counts as unusable data and is
        // refused before anything is played.
        if (simulation.Balance()->FacilityModels().empty()) {
            return Usage("no facility definitions in " +
                         (assets / "Resources/Facilities").string());
        }
        simulation.Run(hours * 3600.0f);
        PrintDefinitions(simulation);
        PrintPurchases(simulation);
        PrintSummary(simulation);
        // The tables are printed before the status is chosen, so a dead end still shows how it
        // came about.
        return simulation.IsDeadEnd() ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "depot_balance: %s\n", error.what());
        return 2;
    }
}
