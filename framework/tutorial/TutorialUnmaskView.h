#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "framework/api/tutorial/BaseTutorialView.h"

namespace framework::tutorial {

// A shade with a hole over what a tutorial step is about; while it is not interactable a
// blocker keeps taps from reaching anything, the hole included.
class TutorialUnmaskView final : public api::tutorial::BaseTutorialView {
public:
    engine::core::Ref<engine::ui::Image> BackgroundMaskImage;
    engine::core::Ref<engine::core::GameObject> RaycastBlocker;
    std::shared_ptr<const engine::render::Texture2D> MaskTexture;

    void Show() override;
    void Hide() override;
    // With true, taps pass through the hole; with false, the blocker takes them all.
    void SetInteractable(bool interactable);

    template <class V>
    void VisitFields(V& v) {
        BaseTutorialView::VisitFields(v);
        v("BackgroundMaskImage", BackgroundMaskImage);
        v("RaycastBlocker", RaycastBlocker);
        v("MaskTexture", MaskTexture);
    }
};

}  // namespace framework::tutorial
