#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "ioc/View.h"

namespace framework::tutorial {

// The pulse a tutorial shows around what it points at; a template implements its animation.
class BasePulseView : public ioc::View {
public:
    engine::core::Ref<engine::ui::Image> PulseImage;
    std::shared_ptr<const engine::render::Texture2D> PulseSprite;

    virtual void PlayAnimation() = 0;

    template <class V>
    void VisitFields(V& v) {
        v("PulseImage", PulseImage);
        v("PulseSprite", PulseSprite);
    }
};

}  // namespace framework::tutorial
