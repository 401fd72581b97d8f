#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Shows a render texture (what a camera drew into it) stretched over its rect and tinted by
// its colour; without one, a rectangle of the colour, as an image without a sprite.
class RawImage : public Graphic {
public:
    const std::shared_ptr<render::RenderTexture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<render::RenderTexture> texture) {
        _texture = std::move(texture);
    }

    void Populate(UiBatcher& batcher, const RectTransform& rect) override;

    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
    }

private:
    std::shared_ptr<render::RenderTexture> _texture;
};

}  // namespace engine::ui
