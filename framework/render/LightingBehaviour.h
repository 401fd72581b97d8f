#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "framework/render/RenderBehaviour.h"

namespace framework::render {

// A painted light pool: its object's renderer (a flat shape with no materials of its own)
// drawn into the time-of-day light mask in its colour, shaped by a texture's alpha.
class LightingBehaviour final : public RenderBehaviour {
public:
    void SetProperties(engine::render::CommandBuffer& commandBuffer) const override;

    template <class V>
    void VisitFields(V& v) {
        v("_mainTexture", _mainTexture);
        v("_mainColor", _mainColor);
    }

private:
    std::shared_ptr<const engine::render::Texture2D> _mainTexture;
    engine::math::Color _mainColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace framework::render
