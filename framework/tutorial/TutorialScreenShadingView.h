#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/api/tutorial/BaseTutorialView.h"

namespace framework::tutorial {

// A shade over the whole screen behind a tutorial step.
class TutorialScreenShadingView final : public api::tutorial::BaseTutorialView {
public:
    engine::core::Ref<engine::ui::Image> BackgroundImage;

    void Show() override;
    void Hide() override;

    template <class V>
    void VisitFields(V& v) {
        BaseTutorialView::VisitFields(v);
        v("BackgroundImage", BackgroundImage);
    }
};

}  // namespace framework::tutorial
