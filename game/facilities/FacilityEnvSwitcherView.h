#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "game/facilities/FacilityScriptable.h"
#include "ioc/View.h"

namespace game::facilities {

// A piece of scenery that follows one facility's level: it shows from appearLevel on and goes
// away at disappearLevel. hideOnTap pieces are hidden while the unbought facility is previewed.
// By default a piece shows once its facility is bought and never goes away. A piece not
// inPreview is a working part of the depot (a bus in service, a stop's passenger queue), which
// the preview leaves alone: it follows the level only.
class FacilityEnvSwitcherView : public ioc::View {
public:
    std::shared_ptr<const FacilityScriptable> facilityScriptable;
    int appearLevel = 1;
    int disappearLevel = std::numeric_limits<int>::max();
    bool hideOnTap = false;
    bool inPreview = true;
    // The level check, set by the mediator while it is registered.
    std::function<void()> CheckLevel;

    template <class V>
    void VisitFields(V& v) {
        v("facilityScriptable", facilityScriptable);
        v("appearLevel", appearLevel);
        v("disappearLevel", disappearLevel);
        v("hideOnTap", hideOnTap);
        v("inPreview", inPreview);
    }
};

}  // namespace game::facilities
