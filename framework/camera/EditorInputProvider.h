#pragma once

#include "framework/camera/InputProvider.h"

namespace framework::camera {

// The camera gestures from the mouse, as a desktop player uses it: the left button pans and
// clicks, the wheel zooms.
class EditorInputProvider final : public InputProvider {
public:
    using InputProvider::InputProvider;

protected:
    void SingleTouchProcessing() override;
    void PanZoomProcessing() override;
    engine::math::Vector2 PointerPosition() const override;

private:
    // Game time at which the current press began; 0 when none.
    float _beginSingleTouchTime = 0.0f;
    bool _singleTouchBeganOverUi = false;
};

}  // namespace framework::camera
