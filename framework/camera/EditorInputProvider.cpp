#include "framework/camera/EditorInputProvider.h"

#include <cmath>

namespace framework::camera {

using engine::input::MouseButton;
using engine::math::Vector2;
using engine::math::Vector3;

namespace {

// The scroll-wheel axis reads 0.1 per wheel notch; axis values this small are noise from
// smooth-scrolling devices.
constexpr float ScrollAxisPerNotch = 0.1f;
constexpr float ScrollDeadZone = 0.001f;
constexpr float ScrollScale = 3.0f;

}  // namespace

void EditorInputProvider::SingleTouchProcessing() {
    // A press that starts on the UI stays the UI's, even once the pointer leaves it.
    if (_input.GetMouseButtonDown(MouseButton::Left)) {
        _singleTouchBeganOverUi = IsPointerOverUiObject();
    }
    if (_singleTouchBeganOverUi || IsPointerOverUiObject()) {
        if (_input.GetMouseButtonUp(MouseButton::Left)) {
            _singleTouchBeganOverUi = false;
        }
        return;
    }
    const Vector3 position(_input.MousePosition(), 0.0f);
    const auto now = static_cast<float>(_time.GameTime());
    if (_input.GetMouseButtonDown(MouseButton::Left)) {
        _beginSingleTouchTime = now;
        SingleTouchBegin(position);
    } else if (_input.GetMouseButton(MouseButton::Left)) {
        SingleTouchHold(position);
    } else if (_input.GetMouseButtonUp(MouseButton::Left)) {
        if (_beginSingleTouchTime > 0.0f && now - _beginSingleTouchTime > TapSeconds) {
            return;
        }
        _beginSingleTouchTime = 0.0f;
        SingleTouchEnd(position);
    }
}

void EditorInputProvider::PanZoomProcessing() {
    const float scroll = _input.WheelDelta() * ScrollAxisPerNotch;
    // A wheel turned over a popup or the cheat menu is theirs, not the depot's.
    if (std::abs(scroll) > ScrollDeadZone && !IsPointerOverUiObject()) {
        PanZoom(scroll * ScrollScale, Vector3(_input.MousePosition(), 0.0f));
    }
}

Vector2 EditorInputProvider::PointerPosition() const {
    return _input.MousePosition();
}

}  // namespace framework::camera
