#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/api/tutorial/BaseTutorialView.h"

namespace framework::tutorial {

// The tutorial's guide, drawn as an image.
class TutorialCharacterView final : public api::tutorial::BaseTutorialView {
public:
    engine::core::Ref<engine::ui::RectTransform> CharacterRect;
    engine::core::Ref<engine::ui::Image> CharacterImage;

    void Show() override;
    // Hides the guide and lets its picture go, so the next step sets its own.
    void Hide() override;

    template <class V>
    void VisitFields(V& v) {
        BaseTutorialView::VisitFields(v);
        v("CharacterRect", CharacterRect);
        v("CharacterImage", CharacterImage);
    }
};

}  // namespace framework::tutorial
