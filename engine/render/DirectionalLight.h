#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine::render {

using math::Color;

// Sunlight shining along its object's +Z. The first one enabled lights the scene; the sky's
// ambient colour fills the shadowed sides.
class DirectionalLight : public core::Behaviour {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float GetIntensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    const Color& GetAmbientColor() const { return _ambientColor; }
    void SetAmbientColor(const Color& color) { _ambientColor = color; }

    template <class V>
    void VisitFields(V& v) {
        v("color", _color);
        v("intensity", _intensity);
        v("ambientColor", _ambientColor);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color{1.0f, 0.96f, 0.88f, 1.0f};
    float _intensity = 1.0f;
    Color _ambientColor{0.45f, 0.52f, 0.62f, 1.0f};
};

}  // namespace engine::render
