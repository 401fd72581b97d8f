/*
 * Wires the panel's widgets together in Start through listeners, with ShowValue bringing the label
 * and the bar in line with the slider. A widget reference that is not set is skipped.
 */
#include "main/UiDemo.h"

#include <cmath>
#include <string>

namespace depot {

void UiDemo::Start() {
    if (_button) {
        _button->OnClick().Add([this] {
            ++_clicks;
            if (_title) {
                _title->SetText("Buses bought: " + std::to_string(_clicks));
                _title->SetColor({0.1f, 0.55f, 0.2f, 1.0f});
            }
            if (_slider) {
                _slider->SetValue(_slider->GetValue() + 1.0f);
            }
        });
    }
    if (_slider) {
        _slider->OnValueChanged().Add([this](float value) { ShowValue(value); });
        // Shows the starting value, before any change has been heard.
        ShowValue(_slider->GetValue());
    }
}

// Reads _slider unchecked: Start sets up both calls only when there is a slider.
void UiDemo::ShowValue(float value) {
    if (_sliderLabel) {
        _sliderLabel->SetText("Capacity " + std::to_string(std::lround(value)) + " / " +
                              std::to_string(std::lround(_slider->GetMaxValue())));
    }
    if (_bar) {
        _bar->SetFillAmount(_slider->NormalizedValue());
    }
}

}  // namespace depot
