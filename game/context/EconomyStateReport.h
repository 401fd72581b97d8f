#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/StateReport.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"

namespace game::context {

// The `money` and `facilities` sections of the state report, read from the game scene's models
// for as long as they live (null once they are gone).
class EconomyStateReport {
public:
    // Adds both sections, replacing those of an earlier game scene.
    static void AddSections(engine::core::StateReport& report, engine::core::Runtime& runtime,
                            std::weak_ptr<facilities::GameDataModel> gameData,
                            std::weak_ptr<facilities::BalanceModel> balance);

    // One entry per facility model, in the balance model's order: its definition's values, its
    // level, prices and income, the path of the scene object carrying its FacilityView (null
    // when none does) and that object's screen point (null when off screen or behind the UI).
    static nlohmann::ordered_json Facilities(engine::core::Runtime& runtime,
                                             const facilities::BalanceModel& balance);
};

}  // namespace game::context
