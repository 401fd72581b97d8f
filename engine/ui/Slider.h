#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// A value between a minimum and a maximum, shown by stretching its fill rect from the left to
// the value's fraction of the slider, and set by pressing or dragging along the slider while
// interactable. Listeners hear each change.
class Slider : public core::Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    float GetMinValue() const { return _minValue; }
    void SetMinValue(float value) { _minValue = value; }
    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { _maxValue = value; }
    float GetValue() const { return _value; }
    // Clamped to the range (and rounded with whole numbers); listeners hear a change.
    void SetValue(float value);
    // The same, without telling the listeners (for showing a value that came from elsewhere).
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetFillRect(RectTransform* fill) { _fillRect = fill; }
    core::Sink<float> OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    template <class V>
    void VisitFields(V& v) {
        v("minValue", _minValue);
        v("maxValue", _maxValue);
        v("value", _value);
        v("wholeNumbers", _wholeNumbers);
        v("interactable", _interactable);
        v("fillRect", _fillRect);
    }

protected:
    void LateUpdate() override;

private:
    void SetFromPointer(const PointerEventData& data);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    bool _interactable = true;
    core::Ref<RectTransform> _fillRect;
    core::Event<float> _onValueChanged;
};

}  // namespace engine::ui
