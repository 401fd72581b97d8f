#pragma once

#include "engine/math/Math.h"

namespace framework::camera {

// Answers whether a screen point lies over the user interface, so that gestures starting there
// neither pan the camera nor click the scene. The UI event system implements it; a scene
// without one is never over the UI.
class IPointerOverUi {
public:
    virtual ~IPointerOverUi() = default;

    // Screen pixels from the top left.
    virtual bool IsPointerOverUi(const engine::math::Vector2& screenPosition) const = 0;
};

}  // namespace framework::camera
