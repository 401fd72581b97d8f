/*
 * Turns the seconds away into whole missed income periods and pays them as a single money change,
 * taking the time from the game data model so that a second call finds none.
 */
#include "game/facilities/OfflineIncome.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Trace.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"

namespace game::facilities {

int OfflineIncome::MissedTicks(std::optional<int64_t> secondsAway, double period) {
    // Negating the comparison makes a NaN period give no ticks too.
    if (!secondsAway || *secondsAway <= 0 || !(period > 0.0)) {
        return 0;
    }
    // With a period of 7, 7500 seconds away count as 7200 and give floor(1028.57) = 1028 ticks.
    const int64_t counted = std::min(*secondsAway, MaxSecondsAway);
    return static_cast<int>(std::floor(static_cast<double>(counted) / period));
}

OfflineIncome::Payment OfflineIncome::Pay(
    GameDataModel& gameData, const BalanceModel& balance,
    const std::vector<std::shared_ptr<const FacilityScriptable>>& facilities, double period) {
    Payment payment;
    const std::optional<int64_t> away = gameData.TakeSecondsAway();
    payment.ticks = MissedTicks(away, period);
    payment.capped = away && *away > MaxSecondsAway;
    if (payment.ticks == 0) {
        return payment;
    }
    payment.money = static_cast<float>(payment.ticks) * balance.IncomePerTick(facilities);
    gameData.SetMoney(gameData.Money() + payment.money);
    if (gameData.Trace != nullptr) {
        gameData.Trace->Emit("offline-income",
                             {{"ticks", payment.ticks}, {"money", payment.money}});
    }
    return payment;
}

}  // namespace game::facilities
