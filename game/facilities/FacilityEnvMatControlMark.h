#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "game/facilities/FacilityClass.h"
#include "game/facilities/FacilityScriptable.h"

namespace game::facilities {

// Marks a piece of scenery as belonging to facilities, so that it is highlighted while one of
// them is selected. ignore keeps the piece as it is.
class FacilityEnvMatControlMark final : public engine::core::Component {
public:
    bool ignore = false;
    // A new mark has one empty entry for the designer to fill.
    std::vector<std::shared_ptr<const FacilityScriptable>> facilityScriptable{nullptr};

    // How many entries name the facility (a mark may list one twice).
    int CountOf(const FacilityClass& facility) const;
    // The mesh renderer on the mark's object, or else its skinned mesh renderer, or null.
    engine::render::Renderer* GetMarkedRenderer() const;

    template <class V>
    void VisitFields(V& v) {
        v("ignore", ignore);
        v("facilityScriptable", facilityScriptable);
    }
};

}  // namespace game::facilities
