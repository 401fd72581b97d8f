#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "ioc/View.h"

namespace framework::tutorial {

// The pointer a tutorial shows (a finger or an arrow); a template implements its animation.
class BasePointerView : public ioc::View {
public:
    engine::core::Ref<engine::ui::Image> PointerImage;
    std::shared_ptr<const engine::render::Texture2D> PointerSprite;

    virtual void PlayAnimation() = 0;

    template <class V>
    void VisitFields(V& v) {
        v("PointerImage", PointerImage);
        v("PointerSprite", PointerSprite);
    }
};

}  // namespace framework::tutorial
