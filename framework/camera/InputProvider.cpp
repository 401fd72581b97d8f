/*
 * Runs the frame's gesture processing and raises the events that subscribers hear. Update
 * refreshes the finger count, then calls the derived class's two processing steps, which report
 * back through the protected methods here.
 */
#include "framework/camera/InputProvider.h"

#include <utility>

namespace framework::camera {

InputProvider::InputProvider(const engine::input::Input& input, const engine::core::Time& time,
                             engine::core::Ref<IPointerOverUi> eventSystem)
    : _input(input), _time(time), _eventSystem(std::move(eventSystem)) {}

void InputProvider::Update() {
    const int count = _input.TouchCount();
    // Only rises while touches remain: counts of 1, 2, 1 leave it at 2 until the screen is free.
    if (count > TouchCount) {
        TouchCount = count;
    }
    if (count == 0) {
        TouchCount = 0;
    }
    SingleTouchProcessing();
    PanZoomProcessing();
}

void InputProvider::TakeSubscribers(InputProvider& from) {
    OnSingleTouchBegin = std::move(from.OnSingleTouchBegin);
    OnSingleTouchHold = std::move(from.OnSingleTouchHold);
    OnSingleTouchEnded = std::move(from.OnSingleTouchEnded);
    OnPanZoom = std::move(from.OnPanZoom);
    OnPanZoomPoint = std::move(from.OnPanZoomPoint);
    // A moved-from event need not be empty, so each is reset. The other provider must not be this
    // one, or its own subscribers would be cleared here.
    from.OnSingleTouchBegin = {};
    from.OnSingleTouchHold = {};
    from.OnSingleTouchEnded = {};
    from.OnPanZoom = {};
    from.OnPanZoomPoint = {};
}

void InputProvider::SingleTouchBegin(const engine::math::Vector3& position) {
    OnSingleTouchBegin.Invoke(position);
}

void InputProvider::SingleTouchHold(const engine::math::Vector3& position) {
    OnSingleTouchHold.Invoke(position);
}

void InputProvider::SingleTouchEnd(const engine::math::Vector3& position) {
    OnSingleTouchEnded.Invoke(position);
}

void InputProvider::PanZoom(float delta, const engine::math::Vector3& point) {
    // The point goes first so that zoom listeners already know where to zoom.
    OnPanZoomPoint.Invoke(point);
    OnPanZoom.Invoke(delta);
}

bool InputProvider::IsPointerOverUiObject() const {
    // Without an event system no gesture counts as over the UI.
    const IPointerOverUi* eventSystem = _eventSystem.Get();
    return eventSystem != nullptr && eventSystem->IsPointerOverUi(PointerPosition());
}

}  // namespace framework::camera
