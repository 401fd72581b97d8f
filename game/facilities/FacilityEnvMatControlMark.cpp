/*
 * Answers how often a mark lists a facility and which renderer on its object is to be highlighted.
 */
#include "game/facilities/FacilityEnvMatControlMark.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game::facilities {

int FacilityEnvMatControlMark::CountOf(const FacilityClass& facility) const {
    return static_cast<int>(std::count_if(
        facilityScriptable.begin(), facilityScriptable.end(), [&facility](const auto& entry) {
            // Entries can be null, as the one in a new mark is, so each is tested before its class
            // is read.
            return entry && IsSameFacility(entry->facilityClass, facility);
        }));
}

engine::render::Renderer* FacilityEnvMatControlMark::GetMarkedRenderer() const {
    if (auto* mesh = GetComponent<engine::render::MeshRenderer>()) {
        return mesh;
    }
    return GetComponent<engine::render::SkinnedMeshRenderer>();
}

}  // namespace game::facilities
