#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine::ui {

// A vertical colour gradient over a UI element: each vertex colour is multiplied by the colour
// blended from BottomColor at the bottom edge of the element's rect to TopColor at its top.
class UIGradient : public BaseMeshEffect {
public:
    math::Color TopColor{1.0f, 1.0f, 1.0f, 1.0f};
    math::Color BottomColor{1.0f, 1.0f, 1.0f, 1.0f};

    void ModifyMesh(std::span<render::UiVertex> vertices, const Rect& rect) override;

    template <class V>
    void VisitFields(V& v) {
        v("TopColor", TopColor);
        v("BottomColor", BottomColor);
    }
};

}  // namespace engine::ui
