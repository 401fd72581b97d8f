/*
 * Turns the pointer's horizontal place on the rect into a value, and shows the value through the
 * fill rect's anchors. Presses and drags both go through SetValue, which notifies listeners, while
 * LateUpdate reads the value each time, so silent changes reach the fill too.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping and rounding, so with whole numbers a drag from 2.2 to 2.4 stays at
    // 2 and notifies nobody.
    if (_value != before) {
        _onValueChanged.Invoke(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // The minimum may be the larger bound, but std::clamp needs them in order.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    if (_wholeNumbers) {
        value = std::round(value);
    }
    _value = value;
}

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    // Reversed bounds work as well: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data) {
    const auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr || !_interactable || !CanvasGroup::AllowsInteraction(GetGameObject())) {
        return;
    }
    const Rect& area = rect->GetRect();
    // A rect not yet laid out has no width to divide by.
    if (area.size.x <= 0.0f) {
        return;
    }
    const float fraction =
        std::clamp((rect->ScreenToLocal(data.position).x - area.min.x) / area.size.x, 0.0f, 1.0f);
    SetValue(_minValue + (_maxValue - _minValue) * fraction);
}

void Slider::LateUpdate() {
    if (RectTransform* fill = _fillRect.Get()) {
        fill->SetAnchorMin({0.0f, fill->GetAnchorMin().y});
        fill->SetAnchorMax({NormalizedValue(), fill->GetAnchorMax().y});
    }
}

}  // namespace engine::ui
