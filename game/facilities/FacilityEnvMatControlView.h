#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/serial/FieldRange.h"
#include "ioc/View.h"

namespace game::facilities {

// Highlights the scenery of the selected facility (the marks below this view): bought
// facilities glow white with a pulsing intensity, unbought ones show a pulsing, see-through
// green, and both are outlined with the outline feature's layer named outlineLayer (none when
// empty). Limits are pairs of minimum and range; alpha is in 0-255 units.
class FacilityEnvMatControlView : public ioc::View {
public:
    // Highlightable renderers carry this material (or one whose name contains its name).
    std::shared_ptr<const engine::render::Material> defaultMaterial;
    std::shared_ptr<const engine::render::Material> whiteGlowMaterial;
    std::shared_ptr<const engine::render::Material> greenTransparentMaterial;
    engine::math::Color whiteGlowColor{1.0f, 1.0f, 1.0f, 1.0f};
    float intensityChangeSpeed = 0.6f;
    engine::math::Vector2 intensityLimits{0.3f, 0.45f};
    engine::math::Color32 greenTransparentColor{50, 230, 90, 128};
    float alphaChangeSpeed = 120.0f;
    engine::math::Vector2 alphaLimits{90.0f, 80.0f};
    std::string outlineLayer;
    // Called each frame with the game time, set by the mediator while it is registered.
    std::function<void(double)> OnFrame;

    template <class V>
    void VisitFields(V& v) {
        v("defaultMaterial", defaultMaterial);
        v("whiteGlowMaterial", whiteGlowMaterial);
        v("greenTransparentMaterial", greenTransparentMaterial);
        v("whiteGlowColor", whiteGlowColor);
        v("intensityChangeSpeed", intensityChangeSpeed, engine::serial::FieldRange::Above(0, 10000));
        v("intensityLimits", intensityLimits);
        v("greenTransparentColor", greenTransparentColor);
        v("alphaChangeSpeed", alphaChangeSpeed, engine::serial::FieldRange::Above(0, 10000));
        v("alphaLimits", alphaLimits);
        v("outlineLayer", outlineLayer);
    }

protected:
    void Update() override;
};

}  // namespace game::facilities
