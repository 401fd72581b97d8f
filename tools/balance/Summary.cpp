/*
 * Works a finished run's record into figures without changing it or simulating again. The purchase
 * list gives the pace, the waits and the milestones, while the rows give the returns, a launch
 * being compared with the row just before it. The code relies on both lists being in order of
 * time. Pace and waits are measured in play time, so closed hours do not lengthen them.
 */
#include "tools/balance/Summary.h"

#include <algorithm>
#include <cmath>

#include "game/windows/MoneyCounterUIMediator.h"

namespace tools::balance {

namespace {

// The first moment at which every level passes the test, replaying the purchases.
template <class Test>
std::optional<Summary::Moment> FirstMoment(const RunRecord& record, Test test) {
    std::vector<int> levels = record.startLevels;
    auto all = [&] {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (!test(levels[i], record.maxLevels[i])) {
                return false;
            }
        }
        return true;
    };
    // Start levels that already pass give a moment of zero times, before any purchase.
    if (all()) {
        return Summary::Moment{};
    }
    for (const RunRecord::Purchase& purchase : record.purchases) {
        levels[purchase.facility] = purchase.level;
        if (all()) {
            return Summary::Moment{purchase.time, purchase.playTime};
        }
    }
    return std::nullopt;
}

}  // namespace

Summary Summary::Of(const RunRecord& record, double stallSeconds) {
    Summary summary;
    summary.purchases = record.purchases.size();

    // 4000 s of play give ceil(2.22) = 3 slots. Exactly 3600 s give 2, and a purchase at 3600 s
    // would fall in slot 2, so the index is capped at 1. A run without play still gets one slot.
    const std::size_t halves =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(record.playTime / HalfHour)));
    summary.perHalfHour.assign(halves, 0);
    for (const RunRecord::Purchase& purchase : record.purchases) {
        const auto half = static_cast<std::size_t>(purchase.playTime / HalfHour);
        ++summary.perHalfHour[std::min(half, halves - 1)];
    }

    std::vector<Wait> waits;
    Wait open;
    for (std::size_t i = 0; i < record.purchases.size(); ++i) {
        const RunRecord::Purchase& purchase = record.purchases[i];
        open.seconds = purchase.playTime - open.playStart;
        open.endedBy = i;
        // Purchases at the same play time have no wait between them.
        if (open.seconds > 0.0) {
            waits.push_back(open);
        }
        open = Wait{purchase.time, purchase.playTime, 0.0, std::nullopt};
    }
    open.seconds = record.playTime - open.playStart;
    // The wait still open at the end counts too, unless there was nothing left to wait for.
    if (!record.everythingAtMax && open.seconds > 0.0) {
        waits.push_back(open);
    }
    for (const Wait& wait : waits) {
        if (!summary.longestWait || wait.seconds > summary.longestWait->seconds) {
            summary.longestWait = wait;
        }
        if (wait.seconds > stallSeconds) {
            summary.stalls.push_back(wait);
        }
    }

    summary.boughtEverything = FirstMoment(record, [](int level, int) { return level >= 1; });
    summary.maxedEverything = FirstMoment(record, [](int level, int max) { return level >= max; });
    summary.deadEnd = record.deadEnd;

    constexpr double Period = game::windows::MoneyCounterUIMediator::IncomePeriod;
    // Row 0 is skipped, as a return needs the row before the quit.
    for (std::size_t r = 1; r < record.rows.size(); ++r) {
        const RunRecord::Row& row = record.rows[r];
        if (!row.sessionStart) {
            continue;
        }
        const RunRecord::Row& quit = record.rows[r - 1];
        Return back{row.session, row.time,          row.awayBefore,
                    row.awayPaid, row.moneyBefore, quit.incomePerTick};
        // purchasesEnd is a running position: 12 at the quit and 15 here means three purchases.
        back.boughtAtOnce = static_cast<int>(row.purchasesEnd - quit.purchasesEnd);
        for (const RunRecord::Purchase& purchase : record.purchases) {
            if (purchase.session == row.session) {
                back.firstPurchaseAfter = purchase.playTime - row.playTime;
                break;
            }
        }
        // Only whole periods count. Were a period 60 s, three hours at 2 per tick would be worth
        // 360; with 240 paid, 120 is left.
        back.unpaid = std::floor(row.awayBefore / Period) * quit.incomePerTick - row.awayPaid;
        summary.returns.push_back(back);
    }
    return summary;
}

}  // namespace tools::balance
