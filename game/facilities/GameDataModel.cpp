/*
 * Owns the player's money and the list of facility definitions, and moves both money and levels
 * between the running game and the save. Init loads the definitions, hooks up the signals and then
 * calls Load, which leaves the levels in _loadedFacilityLevels. From then on the live levels are
 * in the balance model, and Save reads them there. Every change of money passes through SetMoney,
 * which keeps it finite and notifies listeners.
 */
#include "game/facilities/GameDataModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/LastSaveTime.h"
#include "game/facilities/SaveClass.h"
#include "game/facilities/SavedLevels.h"

namespace game::facilities {

GameDataModel::~GameDataModel() {
    // The signals live across contexts and outlast this model.
    if (MoneySignal != nullptr) {
        MoneySignal->RemoveListener(_moneyListener);
    }
    if (ResetSignal != nullptr) {
        ResetSignal->RemoveListener(_resetListener);
    }
    if (SaveService != nullptr) {
        SaveService->RemoveOnSaveAllListener(_saveAllListener);
    }
}

void GameDataModel::Inject(ioc::Injector& in) {
    in(SaveService);
    in(EventsProvider);
    in(RoutineProvider);
    in(Balance);
    in(ResetSignal);
    in(MoneySignal);
    in(FacilityResources);
    in(Trace);
    in(Clock);
}

void GameDataModel::Init() {
    // Emptied first so that a repeated Init does not list each definition twice.
    _facilityScriptableList.clear();
    InitUpgradableScriptablesList();
    // The callbacks hold a weak pointer, so they neither keep the model alive nor touch it once it
    // is gone. This needs the model to be owned by a shared_ptr; otherwise the pointer is empty
    // and the callbacks do nothing.
    const std::weak_ptr<GameDataModel> self = weak_from_this();
    if (EventsProvider != nullptr) {
        // Stays for the rest of the run; a model that has gone away saves nothing.
        EventsProvider->AddApplicationQuitEventListener([self] {
            if (auto model = self.lock()) {
                model->Save();
            }
        });
    }
    if (SaveService != nullptr) {
        _saveAllListener = SaveService->AddOnSaveAllListener([self] {
            if (auto model = self.lock()) {
                model->Save();
            }
        });
    }
    // Capturing this directly is enough here, because the model itself owns the coalesced save. It
    // must exist before SaveSoon is called.
    _purchaseSave =
        std::make_unique<framework::save::CoalescedSave>(RoutineProvider, [this] { Save(); });
    if (MoneySignal != nullptr) {
        _moneyListener = MoneySignal->AddListener([self](float amount) {
            if (auto model = self.lock()) {
                model->ChangeMoney(amount);
            }
        });
    }
    if (ResetSignal != nullptr) {
        _resetListener = ResetSignal->AddListener([self] {
            if (auto model = self.lock()) {
                model->ResetProgress();
            }
        });
    }
    Load(false);
    // Set before the event, so a listener that asks finds the model loaded.
    _isLoaded = true;
    _onLoadComplete.Invoke(*this);
}

void GameDataModel::InitUpgradableScriptablesList() {
    if (FacilityResources == nullptr) {
        engine::core::Log::Warning("GameDataModel: no resources to load facility definitions");
        return;
    }
    // Saves and views tell facilities apart by their class's values, so two definitions with
    // the same values would share one saved level: that is unusable data.
    std::map<std::tuple<int, int, int>, std::string> classes;
    for (auto& definition :
         FacilityResources->LoadAll<FacilityScriptable>(std::string(FacilitiesFolder))) {
        const FacilityClass& facility = definition->facilityClass;
        const std::string file =
            (FacilityResources->Root() / (FacilityResources->PathOf(definition.get()) + ".json"))
                .string();
        // emplace keeps the first entry on a clash, so known still names the earlier file and the
        // error can report both.
        const auto [known, added] = classes.emplace(
            std::tuple{static_cast<int>(facility.module), static_cast<int>(facility.type),
                       facility.index},
            file);
        if (!added) {
            throw engine::core::DataError(
                file + ": field \"facilityClass\": the same module, type and index as " +
                known->second);
        }
        // Moved only at the end, since the path lookup above still needs the pointer.
        _facilityScriptableList.push_back(std::move(definition));
    }
    // Sorted by type, with facilities of the same type kept in load order. Loaded levels are
    // matched to this list by position, so it must not be reordered after Load.
    std::stable_sort(_facilityScriptableList.begin(), _facilityScriptableList.end(),
                     [](const auto& a, const auto& b) {
                         return static_cast<int>(a->facilityClass.type) <
                                static_cast<int>(b->facilityClass.type);
                     });
}

std::vector<int> GameDataModel::AuthoredLevels() const {
    std::vector<int> levels;
    levels.reserve(_facilityScriptableList.size());
    for (const auto& definition : _facilityScriptableList) {
        // One level per definition, in list order.
        levels.push_back(definition->CurrentLevel);
    }
    return levels;
}

void GameDataModel::Load(bool def) {
    // Cleared first, so a reset or a start without a save reports no time away.
    _secondsAway.reset();
    if (!def && SaveService != nullptr) {
        std::optional<SaveClass> save;
        if (SaveService->TryToLoad(SaveKey, save, false, SaveExtension) && save.has_value()) {
            SetMoney(save->savedMoney);
            _loadedFacilityLevels = SavedLevels::Match(*save, _facilityScriptableList);
            std::optional<LastSaveTime> time;
            // The time is read only once the main record has loaded. Without a clock or a stored
            // time, money and levels are still restored and _secondsAway stays empty.
            if (Clock != nullptr &&
                SaveService->TryToLoad(SaveTimeKey, time, false, SaveExtension) && time) {
                _secondsAway = Clock->Now() - time->savedAt;
            }
            return;
        }
    }
    // Reached on a reset, without a save service, or when no record could be loaded.
    SetMoney(StartMoney);
    _loadedFacilityLevels = AuthoredLevels();
}

void GameDataModel::Save() {
    if (SaveService == nullptr) {
        return;
    }
    // Nothing is written without the balance model, so an existing record is not replaced by one
    // without levels.
    if (Balance == nullptr) {
        engine::core::Log::Warning("GameDataModel: no balance model to save the levels of");
        return;
    }
    SaveClass save;
    save.savedMoney = _money;
    for (const auto& definition : _facilityScriptableList) {
        // Keys and values are parallel lists: both must be pushed in the same pass to keep a level
        // with its facility.
        save.facilityLevelsKey.push_back(definition->facilityClass);
        save.facilityLevelsVal.push_back(Balance->GetCurrentLevel(definition->facilityClass));
    }
    SaveService->Save(save, SaveKey, false, SaveExtension);
    // After the record: should this write be lost, the next start counts from an earlier save
    // and pays ticks the record's money may already hold, rather than losing some.
    if (Clock != nullptr) {
        SaveService->Save(LastSaveTime{Clock->Now()}, SaveTimeKey, false, SaveExtension);
    }
}

void GameDataModel::SaveSoon() {
    _purchaseSave->Request();
}

void GameDataModel::SetMoney(float money) {
    // FiniteMoney may return the old _money, so it has to run before the assignment.
    _money = FiniteMoney(money);
    // The fields are built only for a trace that is written: income ticks must not allocate.
    if (Trace != nullptr && Trace->IsOpen()) {
        Trace->Emit("money-changed", {{"money", _money}});
    }
    _onMoneyChange.Invoke(_money);
}

float GameDataModel::FiniteMoney(float money) const {
    if (std::isnan(money)) {
        engine::core::Log::Warning("GameDataModel: money would not be a number; it stays " +
                                   std::to_string(_money));
        return _money;
    }
    // Adding to an amount near the float limit can overflow to infinity; the clamp keeps the sign,
    // so a negative overflow becomes the lowest float.
    if (std::isinf(money)) {
        constexpr float largest = std::numeric_limits<float>::max();
        engine::core::Log::Warning(
            "GameDataModel: money beyond what a float holds; clamped at the largest float");
        return money > 0.0f ? largest : -largest;
    }
    return money;
}

void GameDataModel::ChangeMoney(float amount) {
    // Zero is a command to empty the purse, not a change of nothing: with 120 held, -20 leaves 100
    // and 0 leaves 0.
    if (amount == 0.0f) {
        SetMoney(0.0f);
    } else {
        SetMoney(_money + amount);
    }
}

void GameDataModel::ResetProgress() {
    // Load(true) skips the save and takes the start money and authored levels. Save comes last
    // because it writes the levels the balance model holds, not the ones Load has just put aside.
    Load(true);
    if (Balance != nullptr) {
        Balance->Init();
    }
    Save();
}

}  // namespace game::facilities
