#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/api/Model.h"
#include "game/facilities/FacilityClass.h"
#include "game/facilities/FacilityModel.h"
#include "game/facilities/FacilityModule.h"
#include "ioc/Injector.h"

namespace game::facilities {

class GameDataModel;

// One live facility model per definition, keyed by the definition's FacilityClass object and
// kept in the order of the game data model's definition list. Must be owned by a shared_ptr
// (its facility models refer back to it).
class BalanceModel : public framework::api::Model,
                     public std::enable_shared_from_this<BalanceModel> {
public:
    using Entry = std::pair<const FacilityClass*, std::shared_ptr<FacilityModel>>;

    void Inject(ioc::Injector& in) { in(_gdModel); }
    // For callers that wire the model by hand.
    void SetGameDataModel(std::shared_ptr<GameDataModel> gameData) {
        _gdModel = std::move(gameData);
    }

    // Builds the facility models and applies the loaded levels by position.
    void Init();

    // Lookups of a facility that is not in the map are programming errors: they throw
    // std::out_of_range.
    int GetCurrentLevel(const FacilityClass& facilityClass) const;
    bool GetBoughtState(const FacilityClass& facilityClass) const;
    std::vector<std::shared_ptr<FacilityModel>> GetModelsByType(FacilityModule module) const;
    std::shared_ptr<FacilityModel> GetModelByScriptable(const FacilityScriptable& definition) const;
    const std::shared_ptr<FacilityModel>& GetModel(const FacilityClass& facilityClass) const;
    // For facilities named by scene data, which may be unknown: null when not in the map.
    std::shared_ptr<FacilityModel> FindModel(const FacilityClass& facilityClass) const;
    // Levels above 1 gained over levels that can be gained, 0 to 1. A module where nothing can
    // be upgraded (no facilities, or every MaxLevel 1) shows 1 when every facility is at its
    // maximum and 0 otherwise.
    float GetModuleProgress(FacilityModule module) const;
    // One income tick over a list of facilities: each bought one adds its current income to the
    // money, one money change each, in list order. The money counter pays its list this way,
    // and so does the balance tool. Facilities not in the map pay nothing (logged).
    void PayIncome(const std::vector<std::shared_ptr<const FacilityScriptable>>& facilities) const;
    // What one income tick over the list pays: the bought facilities' incomes summed in list
    // order. Facilities not in the map pay nothing.
    float IncomePerTick(
        const std::vector<std::shared_ptr<const FacilityScriptable>>& facilities) const;

    // In insertion order.
    const std::vector<Entry>& FacilityModels() const { return _facilityModels; }

private:
    // Weak: the game data model holds this model, and a replaced pair must be able to go.
    std::weak_ptr<GameDataModel> _gdModel;
    std::vector<Entry> _facilityModels;
    std::unordered_map<const FacilityClass*, std::size_t> _positions;
};

}  // namespace game::facilities
