#pragma once

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "game/facilities/FacilityScriptable.h"

namespace game::facilities {

// How a facility definition shows outside the models: its icon on UI images, and the name
// traces and the state report give it.
class FacilityPresentation {
public:
    // Sets the image's sprite to the definition's MainImage (a PNG under the resource folder).
    // A definition without one keeps the authored sprite; one whose picture is missing logs it.
    static void ApplyMainImage(engine::ui::Image& image, const FacilityScriptable& definition);
    // The definition's resource path ("Facilities/RedBus"), unique per facility, or its
    // FacilityName when it was not loaded from the resource folder.
    static std::string Name(const engine::core::Resources* resources,
                            const FacilityScriptable& definition);
};

}  // namespace game::facilities
