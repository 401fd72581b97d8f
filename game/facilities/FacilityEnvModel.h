#pragma once

#include <memory>
#include <vector>

#include "framework/api/Model.h"
#include "game/facilities/FacilityClass.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/facilities/SwitcherObject.h"

namespace game::facilities {

// The game scene's level switchers, one record per facility definition (found by identity).
class FacilityEnvModel : public framework::api::Model {
public:
    const std::vector<SwitcherObject>& switcherObjects() const { return _switcherObjects; }

    // The record of the definition, made on first use. The reference is valid until the next
    // record is made.
    SwitcherObject& RecordOf(const std::shared_ptr<const FacilityScriptable>& definition);
    // Takes the mediator out of every record (it is going away).
    void RemoveSwitcherMediator(const FacilityEnvSwitcherMediator& mediator);

    // The mediators filed for the facility, in filing order; none when it has no record.
    std::vector<FacilityEnvSwitcherMediator*> GetEnvMediators(const FacilityClass& facility) const;

private:
    std::vector<SwitcherObject> _switcherObjects;
};

}  // namespace game::facilities
