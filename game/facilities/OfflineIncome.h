#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/facilities/FacilityScriptable.h"

namespace game::facilities {

class BalanceModel;
class GameDataModel;

// Money earned while the game was closed: every income tick missed since the game last saved,
// at the income the depot has when it starts again (the levels it had when it saved), for at
// most two hours away. A clock set back since that save gives nothing, and so does a first
// start. The game pays it as it starts, and the balance tool's returning players get the same.
class OfflineIncome {
public:
    static constexpr int64_t MaxSecondsAway = 2 * 60 * 60;

    struct Payment {
        int ticks = 0;
        float money = 0.0f;
        // The player was away longer than the depot earns for.
        bool capped = false;
    };

    // The whole income periods in the time away, at most MaxSecondsAway of it.
    static int MissedTicks(std::optional<int64_t> secondsAway, double period);
    // Pays the ticks missed since the game data model's last save, once per load, for the
    // facilities that earn (the money counter's list), as one money change; traces
    // "offline-income" with the ticks and the money when any tick was missed.
    static Payment Pay(GameDataModel& gameData, const BalanceModel& balance,
                       const std::vector<std::shared_ptr<const FacilityScriptable>>& facilities,
                       double period);
};

}  // namespace game::facilities
