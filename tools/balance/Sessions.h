#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/facilities/OfflineIncome.h"
#include "tools/balance/Economy.h"

namespace tools::balance {

// When the simulated player plays: all the time, or a pattern of play and away times repeated
// to the end of the run ("play 10m, away 8h, play 5m, away 16h"). What happens in between
// follows the game, and is decided here only: the game saves when it quits, and when it starts
// again it loads that save and pays the income ticks missed while it was closed, at the income
// it had when it quit, for two hours away at most (the game's offline income); its running
// income comes from the money counter, which counts game time only while the game runs, so each
// session's first tick comes a whole income period after its start.
class Sessions {
public:
    static Sessions Continuous();
    // "continuous", or play and away times in turn, starting with play and ending with away
    // (the pattern repeats); a time is a number with a unit, s, m, h or d ("1h30m"). Nothing,
    // with a message in error, for anything else.
    static std::optional<Sessions> Parse(std::string_view text, std::string& error);

    bool IsContinuous() const { return _parts.empty(); }
    // Session i's play time, and the time away after it (infinite play when continuous).
    double PlaySeconds(std::size_t session) const;
    double AwaySeconds(std::size_t session) const;
    // "continuous play" or the pattern in its short form, "play 10m, away 8h".
    std::string Describe() const;

    // The player comes back `away` seconds after the quit: the game starts again from the save
    // it wrote then and pays the ticks missed over the facilities that earn (the money
    // counter's list), as the game does. What it paid.
    game::facilities::OfflineIncome::Payment Return(
        Economy& economy,
        const std::vector<std::shared_ptr<const game::facilities::FacilityScriptable>>& paying,
        double away) const;

private:
    struct Part {
        double play = 0.0;
        double away = 0.0;
    };
    std::vector<Part> _parts;
};

}  // namespace tools::balance
