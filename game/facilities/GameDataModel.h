#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "engine/core/Sink.h"
#include "engine/core/Trace.h"
#include "engine/core/WallClock.h"
#include "framework/api/Listener.h"
#include "framework/api/Model.h"
#include "framework/api/providers/IAppEventsProvider.h"
#include "framework/api/providers/IFrameRoutineProvider.h"
#include "framework/save/CoalescedSave.h"
#include "framework/save/ISaveService.h"
#include "game/facilities/ChangeMoneySignal.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/facilities/GameResetSignal.h"
#include "ioc/Injector.h"

namespace game::facilities {

class BalanceModel;

// The player's money and the facility definitions; loads the saved game when the game scene
// starts and writes it back after purchases, when the save service saves everything (focus lost,
// application paused) and when the application quits. Must be owned by a shared_ptr (its
// listeners hold it weakly).
class GameDataModel : public framework::api::Model,
                      public std::enable_shared_from_this<GameDataModel> {
public:
    static constexpr float StartMoney = 2000.0f;
    static constexpr std::string_view SaveKey = "SaveData";
    static constexpr std::string_view SaveExtension = ".data";
    static constexpr std::string_view FacilitiesFolder = "Facilities";
    // When the record was last saved, kept beside it (LastSaveTime).
    static constexpr std::string_view SaveTimeKey = "LastSaveTime";

    ~GameDataModel() override;

    void Inject(ioc::Injector& in);

    // Loads the definitions, subscribes to quit, save-all and the developer signals, loads the
    // save.
    void Init();
    // def false reads the saved record; def true, or a failed read, applies the new game.
    void Load(bool def);
    void Save();
    // After a purchase: saves now, or at the end of the second since the last such save. Only
    // after Init.
    void SaveSoon();
    void InitUpgradableScriptablesList();

    float Money() const { return _money; }
    // Every assignment notifies the money listeners, even one that keeps the value. Money stays
    // finite: an overflow is clamped at the largest float and what is not a number is refused,
    // each with a warning.
    void SetMoney(float money);
    engine::core::Sink<float> OnMoneyChange() { return _onMoneyChange; }
    engine::core::Sink<GameDataModel&> OnLoadComplete() { return _onLoadComplete; }

    bool IsLoaded() const { return _isLoaded; }
    // Sorted by facility type; the order decides which saved level belongs to which facility.
    const std::vector<std::shared_ptr<const FacilityScriptable>>& FacilityScriptableList() const {
        return _facilityScriptableList;
    }
    const std::vector<int>& LoadedFacilityLevels() const { return _loadedFacilityLevels; }
    // The seconds from the last save of the loaded record to its loading, handed out once:
    // nothing for a new game or a record without a readable save time; negative when the clock
    // was set back in between.
    std::optional<int64_t> TakeSecondsAway() { return std::exchange(_secondsAway, std::nullopt); }

    std::shared_ptr<framework::save::ISaveService> SaveService;
    std::shared_ptr<framework::api::providers::IAppEventsProvider> EventsProvider;
    // Runs the wait between saves after purchases.
    std::shared_ptr<framework::api::providers::IFrameRoutineProvider> RoutineProvider;
    std::shared_ptr<BalanceModel> Balance;
    std::shared_ptr<GameResetSignal> ResetSignal;
    std::shared_ptr<ChangeMoneySignal> MoneySignal;
    std::shared_ptr<engine::core::Resources> FacilityResources;
    // Money changes are traced when a trace is open.
    std::shared_ptr<engine::core::Trace> Trace;
    // Dates the saves; without it the record is saved without its time.
    std::shared_ptr<engine::core::WallClock> Clock;

private:
    void ChangeMoney(float amount);
    float FiniteMoney(float money) const;
    void ResetProgress();
    std::vector<int> AuthoredLevels() const;

    float _money = 0.0f;
    bool _isLoaded = false;
    std::vector<std::shared_ptr<const FacilityScriptable>> _facilityScriptableList;
    std::vector<int> _loadedFacilityLevels;
    std::optional<int64_t> _secondsAway;
    engine::core::Event<float> _onMoneyChange;
    engine::core::Event<GameDataModel&> _onLoadComplete;
    framework::api::ListenerId _moneyListener{};
    framework::api::ListenerId _resetListener{};
    framework::api::ListenerId _saveAllListener{};
    std::unique_ptr<framework::save::CoalescedSave> _purchaseSave;
};

}  // namespace game::facilities
