#pragma once

#include <memory>

#include "engine/render/Texture2D.h"
#include "framework/render/RenderBehaviour.h"

namespace framework::render {

// A painted shadow: its object's renderer (a flat shape on the ground, with no materials of its
// own so that only the mask shows it) drawn into the time-of-day shadow mask through a texture
// whose alpha is the shadow's shape.
class ShadowBehaviour final : public RenderBehaviour {
public:
    void SetProperties(engine::render::CommandBuffer& commandBuffer) const override;

    template <class V>
    void VisitFields(V& v) {
        v("_mainTexture", _mainTexture);
        v("_shadowStrength", _shadowStrength);
        v("_shadowPower", _shadowPower);
    }

private:
    std::shared_ptr<const engine::render::Texture2D> _mainTexture;
    float _shadowStrength = 1.0f;
    float _shadowPower = 1.5f;
};

}  // namespace framework::render
