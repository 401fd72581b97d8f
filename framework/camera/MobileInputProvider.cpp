/*
 * Turns the input system's touches into the base class's gesture calls. One finger gives begin,
 * hold and end, and two moving fingers give a zoom amount with the point midway between them. Both
 * processing methods need the stored TouchCount and the live count to agree, so a frame in which a
 * finger lands or lifts in between is skipped.
 */
#include "framework/camera/MobileInputProvider.h"

#include <glm/geometric.hpp>

namespace framework::camera {

using engine::input::Touch;
using engine::input::TouchPhase;
using engine::math::Vector2;
using engine::math::Vector3;

namespace {

// Pinch amounts are screen pixels scaled down to zoom units.
constexpr float PinchScale = 0.05f;

}  // namespace

void MobileInputProvider::SingleTouchProcessing() {
    if (TouchCount != 1 || _input.TouchCount() != TouchCount) {
        return;
    }
    const Touch& touch = _input.GetTouch(0);
    // A touch that starts on the UI stays the UI's, even once it leaves it.
    if (touch.phase == TouchPhase::Began) {
        _singleTouchBeganOverUi = IsPointerOverUiObject();
    }
    if (_singleTouchBeganOverUi || IsPointerOverUiObject()) {
        // The mark lasts until the finger lifts. A touch that began on the scene is skipped only
        // while it is over the UI.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            _singleTouchBeganOverUi = false;
        }
        return;
    }
    const Vector3 position(touch.position, 0.0f);
    const auto now = static_cast<float>(_time.GameTime());
    switch (touch.phase) {
        case TouchPhase::Began:
            _beginSingleTouchTime = now;
            SingleTouchBegin(position);
            break;
        case TouchPhase::Moved:
            SingleTouchHold(position);
            break;
        case TouchPhase::Ended:
            // Held longer than TapSeconds, the touch was no tap and ends without SingleTouchEnd;
            // the next Began overwrites the start time.
            if (_beginSingleTouchTime > 0.0f && now - _beginSingleTouchTime > TapSeconds) {
                break;
            }
            _beginSingleTouchTime = 0.0f;
            SingleTouchEnd(position);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Cancelled:
            break;
    }
}

void MobileInputProvider::PanZoomProcessing() {
    if (TouchCount != 2 || _input.TouchCount() != 2) {
        return;
    }
    const Touch& first = _input.GetTouch(0);
    const Touch& second = _input.GetTouch(1);
    if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) {
        return;
    }
    // The last distance is rebuilt from the deltas. Fingers now at x 100 and 300 that moved by -10
    // and +10 were 180 apart and are 200 apart, so PanZoom gets 20 * 0.05 = 1; spreading is
    // positive.
    const float previous = glm::length((first.position - first.deltaPosition) -
                                       (second.position - second.deltaPosition));
    const float current = glm::length(first.position - second.position);
    PanZoom((current - previous) * PinchScale,
            Vector3((first.position + second.position) * 0.5f, 0.0f));
}

Vector2 MobileInputProvider::PointerPosition() const {
    return _input.TouchCount() > 0 ? _input.GetTouch(0).position : _input.MousePosition();
}

}  // namespace framework::camera
