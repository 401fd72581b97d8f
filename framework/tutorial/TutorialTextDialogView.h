#pragma once

#include "engine/core/Ref.h"
#include "engine/serial/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/api/tutorial/BaseTutorialView.h"
#include "framework/tutorial/BaseTextDialogueView.h"

namespace framework::tutorial {

// The area where a tutorial step's speech box appears; the box is made from a template.
class TutorialTextDialogView final : public api::tutorial::BaseTutorialView {
public:
    engine::core::Ref<engine::ui::RectTransform> RectTransform;
    engine::core::Ref<BaseTextDialogueView> TextDialogueView;

    void Show() override;
    void Hide() override;
    // Makes the speech box from the template inside the area (this view's own rect when none is
    // set) and readies it. A box made earlier goes, so only one is ever on screen.
    void SetTextDialogueView(const engine::serial::Template& dialogue);

    template <class V>
    void VisitFields(V& v) {
        BaseTutorialView::VisitFields(v);
        v("RectTransform", RectTransform);
        v("TextDialogueView", TextDialogueView);
    }
};

}  // namespace framework::tutorial
