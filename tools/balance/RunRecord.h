#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tools::balance {

// What one simulated run did: every purchase, a row for each session start and income tick, and
// how it ended. Times are seconds since the first start; play times count only the sessions.
// Facilities are positions in the game's definition list.
struct RunRecord {
    struct Purchase {
        double time = 0.0;
        double playTime = 0.0;
        std::size_t session = 0;
        std::size_t facility = 0;
        int level = 0;  // the level the purchase reached
        float price = 0.0f;
        float moneyBefore = 0.0f;
        float incomePerTick = 0.0f;  // the depot's income per tick after the purchase
    };
    struct Row {
        double time = 0.0;
        double playTime = 0.0;
        std::size_t session = 0;
        bool sessionStart = false;  // a launch of the game rather than an income tick
        double awayBefore = 0.0;    // for a launch after the first: the time the game was closed
        float awayPaid = 0.0f;      // and what that time paid as the game started again
        float moneyBefore = 0.0f;   // after the tick's income, before its purchases
        float money = 0.0f;         // after its purchases
        float incomePerTick = 0.0f;
        // Seconds of play until the cheapest allowed purchase is affordable at this income: 0
        // when one is now, nothing when none ever will be.
        std::optional<double> nextAffordable{};
        std::size_t purchasesEnd = 0;  // the row's purchases end here in the purchase list
    };

    std::string folder;    // where the definitions came from
    std::string strategy;  // as on the command line
    std::string sessions;  // as Sessions::Describe gives it
    std::vector<std::string> names;  // "RedBus"
    std::vector<std::string> paths;  // "Facilities/RedBus"
    std::vector<int> startLevels;
    std::vector<int> maxLevels;
    std::vector<Purchase> purchases;
    std::vector<Row> rows;

    std::vector<int> levels;  // at the end
    float money = 0.0f;
    double time = 0.0;
    double playTime = 0.0;
    bool everythingAtMax = false;
    // The moment nothing can ever be bought again: something is short of its maximum, and
    // nothing the game allows is affordable, now or ever.
    std::optional<double> deadEnd;
    // Why the player stopped buying though the game allowed more (a finished build order).
    std::string playerNote;
};

}  // namespace tools::balance
