#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "framework/camera/IPointerOverUi.h"

namespace framework::camera {

// Turns one kind of raw input into the camera's four gestures: a single touch that begins, is
// held, or ends as a tap, and a pinch amount (positive when the fingers spread).
class InputProvider {
public:
    using ScreenEvent = engine::core::Event<const engine::math::Vector3&>;
    using ZoomEvent = engine::core::Event<float>;

    // A touch that ends later than this after it began is no tap.
    static constexpr double TapSeconds = 0.3;

    InputProvider(const engine::input::Input& input, const engine::core::Time& time,
                  engine::core::Ref<IPointerOverUi> eventSystem);
    virtual ~InputProvider() = default;
    InputProvider(const InputProvider&) = delete;
    InputProvider& operator=(const InputProvider&) = delete;

    // Screen positions are pixels from the top left, with z = 0.
    ScreenEvent OnSingleTouchBegin;
    ScreenEvent OnSingleTouchHold;
    ScreenEvent OnSingleTouchEnded;
    ZoomEvent OnPanZoom;
    // The screen point a pinch or a wheel turn zooms at (between the fingers, under the cursor),
    // raised just before each OnPanZoom of the gesture.
    ScreenEvent OnPanZoomPoint;

    // Once per frame: tracks the most fingers seen, then the single-touch and pinch gestures.
    void Update();

    // Hands every subscriber of another provider's events to this one, when the kind of
    // input in use changes.
    void TakeSubscribers(InputProvider& from);

protected:
    virtual void SingleTouchProcessing() = 0;
    virtual void PanZoomProcessing() = 0;

    void SingleTouchBegin(const engine::math::Vector3& position);
    void SingleTouchHold(const engine::math::Vector3& position);
    void SingleTouchEnd(const engine::math::Vector3& position);
    void PanZoom(float delta, const engine::math::Vector3& point);
    bool IsPointerOverUiObject() const;
    // Where the pointer is: the first touch on a touch screen, else the mouse.
    virtual engine::math::Vector2 PointerPosition() const = 0;

    const engine::input::Input& _input;
    const engine::core::Time& _time;
    engine::core::Ref<IPointerOverUi> _eventSystem;
    // The most fingers seen since the screen was last free of touches.
    int32_t TouchCount = 0;
};

}  // namespace framework::camera
