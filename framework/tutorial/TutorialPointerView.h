#pragma once

#include "engine/core/Ref.h"
#include "engine/serial/Template.h"
#include "framework/api/tutorial/BaseTutorialView.h"
#include "framework/tutorial/BasePointerView.h"
#include "framework/tutorial/BasePulseView.h"

namespace framework::tutorial {

// Points at what a tutorial step is about, with a pointer and a pulse made from templates once
// per showing and let go when it hides.
class TutorialPointerView final : public api::tutorial::BaseTutorialView {
public:
    engine::core::Ref<BasePulseView> PulseView;
    engine::core::Ref<BasePointerView> PointerView;

    void Show() override;
    void Hide() override;
    // Makes the pulse from the template and starts its animation, unless there is one already.
    void SetPulseView(const engine::serial::Template& pulse);
    // Makes the pointer from the template and starts its animation, unless there is one
    // already.
    void SetPointerView(const engine::serial::Template& pointer);

    template <class V>
    void VisitFields(V& v) {
        BaseTutorialView::VisitFields(v);
        v("PulseView", PulseView);
        v("PointerView", PointerView);
    }
};

}  // namespace framework::tutorial
