#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"

namespace tools::balance {

// One purchase of the simulated player.
struct Purchase {
    float time = 0.0f;  // game seconds since the start
    std::shared_ptr<game::facilities::FacilityModel> facility;
    int level = 0;  // the level the purchase reached
    float price = 0.0f;
    float incomePerTick = 0.0f;  // the whole depot's income per tick after the purchase
};

// A simple player in a new game over the authored facility definitions: every income tick pays
// each bought facility's income the way the money counter does, and the player at once buys the
// cheapest purchase the money allows, again and again, through the facility models' own
// TryBuyUpgrade (so masters, prices and maximum levels are the game's).
class BalanceSimulation {
public:
    static constexpr float TickSeconds = 20.0f;

    // The resources must have the loader of facility definitions.
    explicit BalanceSimulation(std::shared_ptr<engine::core::Resources> resources);

    // Plays until every facility is at its maximum, until nothing earns and nothing can be
    // bought, or until the game time reaches the limit. The purchases the starting money allows
    // are made at time 0.
    void Run(float seconds);

    const std::vector<Purchase>& Purchases() const { return _purchases; }
    float Time() const { return _time; }
    float IncomePerTick() const;
    bool EverythingAtMax() const;
    // The run stopped because nothing earns and nothing could be bought: the player could never
    // buy again.
    bool IsDeadEnd() const { return _deadEnd; }

    // Purchases made in [from, to).
    int PurchasesBetween(float from, float to) const;
    // The longest time between two purchases (the start counting as one) among the waits that
    // begin before the time; a wait still open when the run stopped short of the maximum counts
    // up to Time().
    float LongestWait(float before) const;

    // The resource path of a facility's definition ("Facilities/RedBus").
    std::string PathOf(const game::facilities::FacilityModel& facility) const;

    const std::shared_ptr<game::facilities::GameDataModel>& GameData() const { return _gameData; }
    const std::shared_ptr<game::facilities::BalanceModel>& Balance() const { return _balance; }

private:
    void PayIncome();
    bool BuyCheapest();

    std::shared_ptr<engine::core::Resources> _resources;
    std::shared_ptr<game::facilities::GameDataModel> _gameData;
    std::shared_ptr<game::facilities::BalanceModel> _balance;
    std::vector<Purchase> _purchases;
    float _time = 0.0f;
    bool _deadEnd = false;
};

}  // namespace tools::balance
