#pragma once

#include "game/facilities/IFacilityState.h"

namespace game::facilities {

class FacilityMediator;

// The state of a bought facility: selection and purchase change nothing.
class BoughtFacilityState final : public IFacilityState {
public:
    explicit BoughtFacilityState(FacilityMediator& mediator) : _mediator(mediator) {}

    void Select() override {}
    void Unselect() override {}
    void Buy() override {}

    FacilityMediator& Mediator() const { return _mediator; }

private:
    FacilityMediator& _mediator;
};

}  // namespace game::facilities
