#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "framework/api/tutorial/BaseTutorialView.h"

namespace framework::tutorial {

// The tutorial's guide as a 3D figure: its own camera films the animated figure into a
// temporary render texture the size of the screen, which a raw image shows on the UI.
class Tutorial3DCharacterView final : public api::tutorial::BaseTutorialView {
public:
    // The animator state Show plays.
    void SetAnimationName(std::string name) { _animationName = std::move(name); }

    // Shows the figure and its picture and plays the animation. Shown again, it takes a new
    // texture for the screen's current size and gives back the one it had.
    void Show() override;
    // Takes the texture from the camera and the raw image, gives it back and hides the four
    // objects.
    void Hide() override;

    template <class V>
    void VisitFields(V& v) {
        BaseTutorialView::VisitFields(v);
        v("_animator", _animator);
        v("_rawImage", _rawImage);
        v("_characterCamera", _characterCamera);
        v("_animationName", _animationName);
    }

protected:
    // A view destroyed while shown gives its texture back too.
    void OnDestroy() override;

private:
    void SetActive(bool active);
    void ReleaseRenderTexture();

    engine::core::Ref<engine::anim::Animator> _animator;
    engine::core::Ref<engine::ui::RawImage> _rawImage;
    engine::core::Ref<engine::render::Camera> _characterCamera;
    // Lent by the render texture pool from Show to Hide; it has no authored value.
    std::shared_ptr<engine::render::RenderTexture> _renderTexture;
    std::string _animationName;
};

}  // namespace framework::tutorial
