#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Sink.h"
#include "framework/api/Model.h"
#include "game/facilities/FacilityScriptable.h"

namespace game::facilities {

class BalanceModel;
class GameDataModel;

// The live state of one facility: its level, the price of its next upgrade and its income per
// income tick, all computed step by step in single precision.
class FacilityModel : public framework::api::Model {
public:
    FacilityModel(std::shared_ptr<const FacilityScriptable> definition,
                  std::weak_ptr<GameDataModel> gameData, std::weak_ptr<BalanceModel> balance);

    const std::shared_ptr<const FacilityScriptable>& facilityScriptable() const {
        return _facilityScriptable;
    }
    int currentLevel() const { return _currentLevel; }
    float currentUpgradeCost() const { return _currentUpgradeCost; }
    float currentIncome() const { return _currentIncome; }
    // The live model of the definition's master, once levels are applied; null when none.
    const std::shared_ptr<FacilityModel>& masterScriptable() const { return _masterScriptable; }

    // Sets level, price and income for the level.
    void CalculateCurrentData(int level);
    // Buys level 1 or upgrades one level when allowed and affordable; isBuy is true only when
    // this call bought level 1.
    bool TryBuyUpgrade(bool& isBuy);
    // Whether TryBuyUpgrade would buy with enough money: below MaxLevel and, for a dependent,
    // its master bought and above this facility's level.
    bool IsPurchaseAllowed() const;
    // Raises the level by one without paying, up to MaxLevel.
    void GetNextLevel();
    bool IsBought() const { return _currentLevel > 0; }
    // What the next purchase pays: the definition's BuyCost for level 1, then the upgrade price.
    float NextPrice() const;
    // What one income tick pays at a level: nothing unbought, else the income that levels gained
    // one by one reach (the same single-precision steps as the live model's).
    float IncomeAtLevel(int level) const;

    // Raised with the new level by GetNextLevel.
    engine::core::Sink<int> OnUpgrade() { return _onUpgrade; }
    // Raised by a purchase of level 1.
    engine::core::Sink<> OnBuy() { return _onBuy; }

private:
    std::shared_ptr<const FacilityScriptable> _facilityScriptable;
    std::weak_ptr<GameDataModel> _gdModel;
    std::weak_ptr<BalanceModel> _balanceModel;
    int _currentLevel = 0;
    float _currentUpgradeCost = 0.0f;
    float _currentIncome = 0.0f;
    std::shared_ptr<FacilityModel> _masterScriptable;
    engine::core::Event<int> _onUpgrade;
    engine::core::Event<> _onBuy;
};

}  // namespace game::facilities
