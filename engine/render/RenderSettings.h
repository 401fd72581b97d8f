#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine::render {

// A scene's fog, as authored data: while enabled it sets the render system's fog. The sky is
// the camera's background colour.
class RenderSettings : public core::Behaviour {
public:
    template <class V>
    void VisitFields(V& v) {
        v("fog", _fog);
        v("fogColor", _fogColor);
        v("fogStartDistance", _fogStart);
        v("fogEndDistance", _fogEnd);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _fog = false;
    math::Color _fogColor{0.75f, 0.85f, 0.95f, 1.0f};
    float _fogStart = 30.0f;
    float _fogEnd = 120.0f;
};

}  // namespace engine::render
