/*
 * Keeps the live facility models and answers questions on level, module progress and income from
 * them. Init has to run first, with a game data model set: it fills the ordered list and the map
 * from identity address to list position that the single lookups go through. Income is paid as
 * money changes on the game data model, which is held weakly and locked for each use.
 */
#include "game/facilities/BalanceModel.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/facilities/GameDataModel.h"

namespace game::facilities {

// Can be run again: both containers are emptied first, so positions count from 0 and match the new
// list. They are emptied before the check, so a throw leaves no facilities behind.
void BalanceModel::Init() {
    _facilityModels.clear();
    _positions.clear();
    const std::shared_ptr<GameDataModel> gameData = _gdModel.lock();
    if (gameData == nullptr) {
        throw std::logic_error("BalanceModel::Init without a game data model");
    }
    for (const auto& definition : gameData->FacilityScriptableList()) {
        auto model = std::make_shared<FacilityModel>(definition, gameData, weak_from_this());
        // Taken before the entry is added, so the size is the index the entry is about to get: 0
        // for the first. With the two lines swapped each position would be one too high.
        _positions[&definition->facilityClass] = _facilityModels.size();
        _facilityModels.emplace_back(&definition->facilityClass, std::move(model));
    }
    const std::vector<int>& levels = gameData->LoadedFacilityLevels();
    // Levels are applied in a second pass, when every model is already in the list and the map,
    // whatever the order of the definitions.
    for (std::size_t i = 0; i < _facilityModels.size(); ++i) {
        // The game data model gives one level per definition; a shorter list is a fault of the
        // caller, met with the authored starting level.
        const int level = i < levels.size()
                              ? levels[i]
                              : _facilityModels[i].second->facilityScriptable()->CurrentLevel;
        _facilityModels[i].second->CalculateCurrentData(level);
    }
}

// The returned reference points into the list, so it must not be kept across another Init.
const std::shared_ptr<FacilityModel>& BalanceModel::GetModel(
    const FacilityClass& facilityClass) const {
    return _facilityModels.at(_positions.at(&facilityClass)).second;
}

std::shared_ptr<FacilityModel> BalanceModel::FindModel(const FacilityClass& facilityClass) const {
    const auto found = _positions.find(&facilityClass);
    return found == _positions.end() ? nullptr : _facilityModels[found->second].second;
}

int BalanceModel::GetCurrentLevel(const FacilityClass& facilityClass) const {
    return GetModel(facilityClass)->currentLevel();
}

bool BalanceModel::GetBoughtState(const FacilityClass& facilityClass) const {
    return GetCurrentLevel(facilityClass) > 0;
}

std::vector<std::shared_ptr<FacilityModel>> BalanceModel::GetModelsByType(
    FacilityModule module) const {
    std::vector<std::shared_ptr<FacilityModel>> models;
    for (const auto& [facilityClass, model] : _facilityModels) {
        if (facilityClass->module == module) {
            models.push_back(model);
        }
    }
    return models;
}

std::shared_ptr<FacilityModel> BalanceModel::GetModelByScriptable(
    const FacilityScriptable& definition) const {
    return GetModel(definition.facilityClass);
}

float BalanceModel::GetModuleProgress(FacilityModule module) const {
    int gained = 0;
    int total = 0;
    int count = 0;
    bool allAtMaximum = true;
    for (const auto& model : GetModelsByType(module)) {
        const int level = model->currentLevel();
        const int maxLevel = model->facilityScriptable()->MaxLevel;
        if (level > 0) {
            // Level 1 is the purchase itself and counts as no progress. With levels 3 and 0 and
            // both maximums 5, gained is 2 and the result 2 / (10 - 2) = 0.25.
            gained += level - 1;
        }
        total += maxLevel;
        ++count;
        allAtMaximum = allAtMaximum && level >= maxLevel;
    }
    // Also keeps the division below from a zero divisor.
    if (total - count == 0) {
        return count > 0 && allAtMaximum ? 1.0f : 0.0f;
    }
    return static_cast<float>(gained) / static_cast<float>(total - count);
}

void BalanceModel::PayIncome(
    const std::vector<std::shared_ptr<const FacilityScriptable>>& facilities) const {
    const std::shared_ptr<GameDataModel> gameData = _gdModel.lock();
    if (gameData == nullptr) {
        return;
    }
    for (const auto& definition : facilities) {
        if (definition == nullptr) {
            continue;
        }
        const auto model = FindModel(definition->facilityClass);
        if (model == nullptr) {
            engine::core::Log::Warning("BalanceModel: " + definition->FacilityName +
                                       " is not one of the game's facilities; it pays nothing");
            continue;
        }
        if (model->currentLevel() > 0) {
            // Money is read afresh for each facility, so each sum builds on the one before. A
            // facility listed twice is paid twice.
            gameData->SetMoney(gameData->Money() + model->currentIncome());
        }
    }
}

float BalanceModel::IncomePerTick(
    const std::vector<std::shared_ptr<const FacilityScriptable>>& facilities) const {
    float income = 0.0f;
    for (const auto& definition : facilities) {
        const auto model = definition != nullptr ? FindModel(definition->facilityClass) : nullptr;
        // The same conditions as in PayIncome, without its warning; the two must stay in step for
        // the forecast to match the payment.
        if (model != nullptr && model->currentLevel() > 0) {
            income += model->currentIncome();
        }
    }
    return income;
}

}  // namespace game::facilities
