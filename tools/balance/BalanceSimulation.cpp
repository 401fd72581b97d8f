#include "tools/balance/BalanceSimulation.h"

#include <algorithm>
#include <utility>

namespace tools::balance {

using game::facilities::FacilityModel;

BalanceSimulation::BalanceSimulation(std::shared_ptr<engine::core::Resources> resources)
    : _resources(std::move(resources)),
      _gameData(std::make_shared<game::facilities::GameDataModel>()),
      _balance(std::make_shared<game::facilities::BalanceModel>()) {
    // Wired the way the game context wires them, without a save: always a new game.
    _gameData->FacilityResources = _resources;
    _gameData->Balance = _balance;
    _balance->SetGameDataModel(_gameData);
    _gameData->Init();
    _balance->Init();
}

void BalanceSimulation::Run(float seconds) {
    while (BuyCheapest()) {
    }
    while (!EverythingAtMax()) {
        // Everything the money allows has been bought; without income nothing ever changes.
        if (IncomePerTick() <= 0.0f) {
            _deadEnd = true;
            return;
        }
        if (_time + TickSeconds > seconds) {
            return;
        }
        _time += TickSeconds;
        PayIncome();
        while (BuyCheapest()) {
        }
    }
}

float BalanceSimulation::IncomePerTick() const {
    float income = 0.0f;
    for (const auto& [facilityClass, model] : _balance->FacilityModels()) {
        if (model->currentLevel() > 0) {
            income += model->currentIncome();
        }
    }
    return income;
}

bool BalanceSimulation::EverythingAtMax() const {
    const auto& models = _balance->FacilityModels();
    return std::all_of(models.begin(), models.end(), [](const auto& entry) {
        return entry.second->currentLevel() >= entry.second->facilityScriptable()->MaxLevel;
    });
}

void BalanceSimulation::PayIncome() {
    // The money counter's income routine with every facility on its list: one money change per
    // bought facility, in definition order.
    for (const auto& [facilityClass, model] : _balance->FacilityModels()) {
        if (model->currentLevel() > 0) {
            _gameData->SetMoney(_gameData->Money() + model->currentIncome());
        }
    }
}

bool BalanceSimulation::BuyCheapest() {
    std::vector<std::shared_ptr<FacilityModel>> candidates;
    for (const auto& [facilityClass, model] : _balance->FacilityModels()) {
        if (model->currentLevel() < model->facilityScriptable()->MaxLevel &&
            model->NextPrice() <= _gameData->Money()) {
            candidates.push_back(model);
        }
    }
    // Equal prices keep definition order, so the run is the same every time.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->NextPrice() < b->NextPrice(); });
    for (const auto& candidate : candidates) {
        const float price = candidate->NextPrice();
        bool isBuy = false;
        // Refused while the master holds it back; the next cheapest is tried.
        if (candidate->TryBuyUpgrade(isBuy)) {
            _purchases.push_back(
                {_time, candidate, candidate->currentLevel(), price, IncomePerTick()});
            return true;
        }
    }
    return false;
}

int BalanceSimulation::PurchasesBetween(float from, float to) const {
    return static_cast<int>(std::count_if(
        _purchases.begin(), _purchases.end(),
        [&](const Purchase& purchase) { return purchase.time >= from && purchase.time < to; }));
}

float BalanceSimulation::LongestWait(float before) const {
    float longest = 0.0f;
    float last = 0.0f;
    for (const Purchase& purchase : _purchases) {
        if (last >= before) {
            return longest;
        }
        longest = std::max(longest, purchase.time - last);
        last = purchase.time;
    }
    if (last < before && !EverythingAtMax()) {
        longest = std::max(longest, _time - last);
    }
    return longest;
}

std::string BalanceSimulation::PathOf(const FacilityModel& facility) const {
    return _resources->PathOf(facility.facilityScriptable().get());
}

}  // namespace tools::balance
