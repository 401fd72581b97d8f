#include "game/economy/UnboughtFacilityState.h"

#include <memory>

#include "game/economy/BoughtFacilityState.h"
#include "game/economy/FacilityMediator.h"

namespace game::economy {

void UnboughtFacilityState::Buy() {
    FacilityMediator& mediator = _mediator;
    mediator.SetState(std::make_unique<BoughtFacilityState>(mediator));
}

}  // namespace game::economy
