#include "engine/ui/UIGradient.h"

#include <algorithm>

namespace engine::ui {

void UIGradient::ModifyMesh(std::span<render::UiVertex> vertices, const Rect& rect) {
    for (render::UiVertex& vertex : vertices) {
        // A flat rect has no height to blend over: it takes the bottom colour.
        const float height =
            rect.size.y > 0.0f
                ? std::clamp((vertex.position.y - rect.min.y) / rect.size.y, 0.0f, 1.0f)
                : 0.0f;
        vertex.color = vertex.color * (BottomColor * (1.0f - height) + TopColor * height);
    }
}

}  // namespace engine::ui
