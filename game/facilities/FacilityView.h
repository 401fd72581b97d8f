#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/core/Transform.h"
#include "framework/camera/IClickReceiver.h"
#include "game/facilities/FacilityScriptable.h"
#include "ioc/View.h"

namespace game::facilities {

// A facility placed in the depot. The camera's click sender looks for a click receiver among
// the components of the tapped object, and a mediator is no component, so the view is the
// receiver: it forwards taps to its mediator through OnClickAction and reports the clickable
// state the mediator gives it.
class FacilityView : public ioc::View, public framework::camera::IClickReceiver {
public:
    bool clickable() const override { return _clickable; }
    void clickable(bool value) override { _clickable = value; }
    void OnClick() override;

    template <class V>
    void VisitFields(V& v) {
        v("facilityScriptable", facilityScriptable);
        v("focusPoint", focusPoint);
        v("punchTarget", punchTarget);
        v("zoomDistance", zoomDistance);
        v("openOnGameStarts", openOnGameStarts);
    }

    std::shared_ptr<const FacilityScriptable> facilityScriptable;
    // The point the camera centres on; the facility's own position when not set.
    engine::core::Ref<engine::core::Transform> focusPoint;
    // What swells when the facility is bought or upgraded; the view's own object when not set
    // (set where that object is only a tap target).
    engine::core::Ref<engine::core::Transform> punchTarget;
    float zoomDistance = 0.0f;
    bool openOnGameStarts = false;
    // Raised by each tap; the mediator listens while it is registered.
    engine::core::Sink<> OnClickAction() { return _onClickAction; }

private:
    bool _clickable = false;
    engine::core::Event<> _onClickAction;
};

}  // namespace game::facilities
