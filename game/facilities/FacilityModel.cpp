/*
 * Holds a facility's level and moves its upgrade price and income along with it.
 * CalculateCurrentData rebuilds all three from the definition and looks up the master; it has to
 * run before purchases, which rely on those values. TryBuyUpgrade checks the rules, takes the
 * money and then either sets level 1 or lets GetNextLevel advance by one.
 */
#include "game/facilities/FacilityModel.h"

#include <algorithm>
#include <utility>

#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"

namespace game::facilities {

FacilityModel::FacilityModel(std::shared_ptr<const FacilityScriptable> definition,
                             std::weak_ptr<GameDataModel> gameData,
                             std::weak_ptr<BalanceModel> balance)
    : _facilityScriptable(std::move(definition)),
      _gdModel(std::move(gameData)),
      _balanceModel(std::move(balance)) {}

void FacilityModel::CalculateCurrentData(int level) {
    const FacilityScriptable& definition = *_facilityScriptable;
    _currentLevel = level;
    _currentUpgradeCost = definition.UpgradeCost;
    _currentIncome = definition.PassiveEarn;
    // Levels above MaxLevel are never reached, so the loop never runs longer than that.
    const int steps = std::min(level, definition.MaxLevel);
    // Levels 0 and 1 both keep the base values. With the default definition, level 3 makes two
    // passes: the price goes 50, 57.5, 66.125 and the income 1, 1.15, 1.3.
    for (int step = 1; step < steps; ++step) {
        _currentUpgradeCost = _currentUpgradeCost * definition.UpgradeCostFactor;
        _currentIncome = _currentIncome + definition.PassiveEarnFactor;
    }
    if (definition.masterScriptable != nullptr) {
        if (auto balance = _balanceModel.lock()) {
            _masterScriptable = balance->GetModelByScriptable(*definition.masterScriptable);
        }
    }
}

bool FacilityModel::TryBuyUpgrade(bool& isBuy) {
    isBuy = false;
    // Every refusal leaves everything as it was, so the order of the checks does not matter.
    if (!IsPurchaseAllowed()) {
        return false;
    }
    auto gameData = _gdModel.lock();
    if (gameData == nullptr) {
        return false;
    }
    // Read before the level changes, because GetNextLevel raises the stored upgrade price.
    const float price = NextPrice();
    if (gameData->Money() < price) {
        return false;
    }
    gameData->SetMoney(gameData->Money() - price);
    if (_currentLevel >= 1) {
        GetNextLevel();
    } else {
        // Price and income need no step here: CalculateCurrentData(0) already left the values of
        // level 1.
        _currentLevel = 1;
        _onBuy.Invoke();
        isBuy = true;
    }
    // A purchase is progress a crash must not take away.
    gameData->SaveSoon();
    return true;
}

bool FacilityModel::IsPurchaseAllowed() const {
    // A dependent stays below its master until the purchase: at level 2 it is refused under a
    // level 2 master and allowed under a level 3 one.
    if (_masterScriptable != nullptr && (_masterScriptable->currentLevel() == 0 ||
                                         _currentLevel >= _masterScriptable->currentLevel())) {
        return false;
    }
    return _currentLevel < _facilityScriptable->MaxLevel;
}

float FacilityModel::NextPrice() const {
    return _currentLevel < 1 ? _facilityScriptable->BuyCost : _currentUpgradeCost;
}

float FacilityModel::IncomeAtLevel(int level) const {
    if (level < 1) {
        return 0.0f;
    }
    const FacilityScriptable& definition = *_facilityScriptable;
    float income = definition.PassiveEarn;
    // Repeated addition instead of one multiplication, so that rounding matches
    // CalculateCurrentData and GetNextLevel exactly.
    for (int step = 1; step < std::min(level, definition.MaxLevel); ++step) {
        income = income + definition.PassiveEarnFactor;
    }
    return income;
}

void FacilityModel::GetNextLevel() {
    const FacilityScriptable& definition = *_facilityScriptable;
    if (_currentLevel >= definition.MaxLevel) {
        return;
    }
    ++_currentLevel;
    _currentUpgradeCost = _currentUpgradeCost * definition.UpgradeCostFactor;
    _currentIncome = _currentIncome + definition.PassiveEarnFactor;
    // Raised last, so listeners that read the model see the new price and income as well.
    _onUpgrade.Invoke(_currentLevel);
}

}  // namespace game::facilities
