#pragma once

#include "framework/camera/InputProvider.h"

namespace framework::camera {

// The camera gestures from touches (also the scripted ones): one finger pans and taps, two
// fingers pinch.
class MobileInputProvider final : public InputProvider {
public:
    using InputProvider::InputProvider;

protected:
    void SingleTouchProcessing() override;
    void PanZoomProcessing() override;
    engine::math::Vector2 PointerPosition() const override;

private:
    // Game time at which the current single touch began; 0 when none.
    float _beginSingleTouchTime = 0.0f;
    bool _singleTouchBeganOverUi = false;
};

}  // namespace framework::camera
