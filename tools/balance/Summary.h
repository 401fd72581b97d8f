#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "tools/balance/RunRecord.h"

namespace tools::balance {

// The figures a designer reads off a run: the pace of purchases, the waits and stalls between
// them, the milestones, a dead end, and what each return after time away found. Waits count
// play time only: nobody waits for a game that is closed.
struct Summary {
    // The time between two purchases (the start counting as one).
    struct Wait {
        double start = 0.0;  // when it began, since the first start
        double playStart = 0.0;
        double seconds = 0.0;  // of play
        // The purchase that ended it; nothing for the wait still open when the run ended.
        std::optional<std::size_t> endedBy{};
    };
    struct Moment {
        double time = 0.0;
        double playTime = 0.0;
    };
    // A start of the game after time away.
    struct Return {
        std::size_t session = 0;
        double time = 0.0;
        double away = 0.0;
        float paid = 0.0f;           // what the time away paid as the game started again
        float money = 0.0f;          // found on coming back: as left at the quit, and paid
        float incomePerTick = 0.0f;  // what the depot earned per tick at the quit
        int boughtAtOnce = 0;        // purchases the money allowed on coming back
        // Seconds of play from the return to its first purchase; nothing when none came.
        std::optional<double> firstPurchaseAfter{};
        // What the time away would have paid on top, at that income, had the game been running:
        // the ticks beyond the two hours it pays for.
        double unpaid = 0.0;
    };

    static constexpr double HalfHour = 1800.0;

    static Summary Of(const RunRecord& record, double stallSeconds);

    std::size_t purchases = 0;
    std::vector<int> perHalfHour;  // purchases in each half hour of play
    std::optional<Wait> longestWait;
    std::vector<Wait> stalls;  // waits over the stall threshold, in order
    std::optional<Moment> boughtEverything;  // every facility at level 1 or more
    std::optional<Moment> maxedEverything;
    std::optional<double> deadEnd;
    std::vector<Return> returns;
};

}  // namespace tools::balance
