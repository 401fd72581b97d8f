/*
 * Keeps switcher mediators grouped by facility definition. RecordOf matches the definition pointer
 * itself, while GetEnvMediators compares facility classes and answers from the first record that
 * fits.
 */
#include "game/facilities/FacilityEnvModel.h"

#include <algorithm>

namespace game::facilities {

SwitcherObject& FacilityEnvModel::RecordOf(
    const std::shared_ptr<const FacilityScriptable>& definition) {
    for (SwitcherObject& record : _switcherObjects) {
        if (record.facilityScriptable == definition) {
            return record;
        }
    }
    _switcherObjects.push_back({definition, {}, {}});
    return _switcherObjects.back();
}

void FacilityEnvModel::RemoveSwitcherMediator(const FacilityEnvSwitcherMediator& mediator) {
    for (SwitcherObject& record : _switcherObjects) {
        // Only the pointer is erased; a record left without mediators stays in place.
        std::erase(record.switcherMediators, &mediator);
    }
}

std::vector<FacilityEnvSwitcherMediator*> FacilityEnvModel::GetEnvMediators(
    const FacilityClass& facility) const {
    for (const SwitcherObject& record : _switcherObjects) {
        if (record.facilityScriptable &&
            IsSameFacility(record.facilityScriptable->facilityClass, facility)) {
            // The list is returned as a copy, so a caller can walk it while mediators are filed or
            // removed.
            return record.switcherMediators;
        }
    }
    return {};
}

}  // namespace game::facilities
