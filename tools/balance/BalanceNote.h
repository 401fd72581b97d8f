#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/balance/FacilitySet.h"
#include "tools/balance/RunRecord.h"
#include "tools/balance/Summary.h"

namespace tools::balance {

// The designers' note on the balance beside the definitions: their prose, and parts between
// markers that the tool writes from the definitions, so its figures are what the game plays.
//   <!-- depot_balance:numbers -->  ...  <!-- /depot_balance:numbers -->
// Parts: numbers (the definitions' table), pace (a new game of the cheapest-first player),
// strategies (every built-in strategy side by side), returning (a player who plays a little
// twice a day). The note's chart goes beside it, named after it.
class BalanceNote {
public:
    static constexpr double Hours = 48.0;
    static constexpr double StallSeconds = 180.0;
    static constexpr std::string_view ReturningPattern = "play 10m, away 8h, play 5m, away 16h";
    static constexpr double ReturningHours = 7 * 24.0;
    // A note is a page of text: anything larger is not one.
    static constexpr size_t MaxFileBytes = size_t{1} << 20;

    // Plays the note's runs on the definitions.
    explicit BalanceNote(const FacilitySet& facilities);

    // The note with every part between its markers written anew; nothing, with the reason in
    // error, for a marker that is unknown or not closed.
    std::optional<std::string> Fill(std::string_view note, std::string& error) const;
    // The chart of the pace run as FILE.png and FILE.svg.
    bool WriteChart(const std::filesystem::path& file, std::string& error) const;

    // The text of one part.
    std::optional<std::string> Part(std::string_view name) const;

private:
    struct Run {
        RunRecord record;
        Summary summary;
    };

    const FacilitySet& _facilities;
    Run _pace;
    std::vector<Run> _strategies;
    Run _returning;
};

}  // namespace tools::balance
