#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/facilities/FacilityScriptable.h"

namespace game::facilities {

class FacilityEnvSwitcherMediator;
class FacilityEnvSwitcherView;

// The level switchers of one facility definition, in filing order.
struct SwitcherObject {
    std::shared_ptr<const FacilityScriptable> facilityScriptable;
    std::vector<engine::core::Ref<FacilityEnvSwitcherView>> switcherViews;
    std::vector<FacilityEnvSwitcherMediator*> switcherMediators;
};

}  // namespace game::facilities
