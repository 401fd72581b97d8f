/*
 * Carries out the purchase step of the facility states by handing the mediator a new bought state.
 */
#include "game/facilities/UnboughtFacilityState.h"

#include <memory>

#include "game/facilities/BoughtFacilityState.h"
#include "game/facilities/FacilityMediator.h"

namespace game::facilities {

void UnboughtFacilityState::Buy() {
    // Copied to a local because SetState replaces this object, and _mediator goes with it.
    FacilityMediator& mediator = _mediator;
    mediator.SetState(std::make_unique<BoughtFacilityState>(mediator));
}

}  // namespace game::facilities
