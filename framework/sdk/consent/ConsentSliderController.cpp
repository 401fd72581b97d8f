/*
 * Treats a slider as an on/off switch with the values 1 and 0, and wires the tap once in Start.
 * Both references may be unset: the setters then do nothing.
 */
#include "framework/sdk/consent/ConsentSliderController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace framework::sdk::consent {

void ConsentSliderController::Start() {
    engine::ui::Slider* slider = consentSlider.Get();
    if (slider == nullptr) {
        return;
    }
    if (auto* tap = slider->GetComponent<engine::ui::Button>()) {
        // Exactly 0 becomes 1; any other value, 0.5 included, becomes 0.
        tap->OnClick().Add([slider] { slider->SetValue(slider->GetValue() == 0.0f ? 1.0f : 0.0f); });
    }
}

void ConsentSliderController::SetModuleName(const std::string& text) {
    if (engine::ui::Text* label = moduleName.Get()) {
        label->SetText(text);
    }
}

void ConsentSliderController::SetSliderValue(bool value) {
    if (engine::ui::Slider* slider = consentSlider.Get()) {
        slider->SetValue(value ? 1.0f : 0.0f);
    }
}

float ConsentSliderController::GetSliderValue() const {
    const engine::ui::Slider* slider = consentSlider.Get();
    // A missing slider reads as off.
    return slider != nullptr ? slider->GetValue() : 0.0f;
}

}  // namespace framework::sdk::consent
