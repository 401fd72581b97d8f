#pragma once

#include "game/facilities/IFacilityState.h"

namespace game::facilities {

class FacilityMediator;

// The state of a facility not bought yet: a purchase turns its mediator to the bought state.
class UnboughtFacilityState final : public IFacilityState {
public:
    explicit UnboughtFacilityState(FacilityMediator& mediator) : _mediator(mediator) {}

    void Select() override {}
    void Unselect() override {}
    // Replaces this state, so it is the last thing this object does.
    void Buy() override;

private:
    FacilityMediator& _mediator;
};

}  // namespace game::facilities
