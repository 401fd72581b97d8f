#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "tools/balance/Economy.h"
#include "tools/balance/FacilitySet.h"
#include "tools/balance/Player.h"
#include "tools/balance/RunRecord.h"
#include "tools/balance/Sessions.h"
#include "tools/balance/Strategy.h"

namespace tools::balance {

// A player in a new game on the game's own economy code: every income tick the balance model
// pays the money counter's list the way the counter does, and the player buys through the
// facility models' TryBuyUpgrade, so masters, prices and levels are the game's. Between
// sessions the game quits and starts again as Sessions says.
class BalanceSimulation {
public:
    struct Settings {
        Strategy strategy{};
        Sessions sessions = Sessions::Continuous();
        double seconds = 24.0 * 3600.0;  // since the first start, time away included
        uint64_t seed = 0;
    };

    BalanceSimulation(const FacilitySet& facilities, Settings settings);

    // Plays until the time is up, everything is at its maximum, or a dead end.
    RunRecord Run();

private:
    // Plays one session from its start, after `away` seconds that paid `awayPaid`; false when
    // the run ends in it.
    bool PlaySession(Economy& economy, Player& player, std::size_t session, double start,
                     double playStart, double away, float awayPaid);
    // The player buys until it wants nothing it can afford.
    void Buy(Economy& economy, Player& player, double time, double playTime, std::size_t session);
    // Ends a launch or a tick with its row; false when the run ends there.
    bool Record(Economy& economy, RunRecord::Row row);
    std::vector<Player::Candidate> Candidates(const Economy& economy) const;
    float IncomePerTick(const Economy& economy) const;
    std::vector<int> Levels(const Economy& economy) const;

    const FacilitySet& _facilities;
    Settings _settings;
    std::shared_ptr<engine::core::Resources> _resources;
    // How often the money counter pays each facility of the game's list (usually once).
    std::vector<int> _payments;
    RunRecord _record;
};

}  // namespace tools::balance
