/*
 * Holds a boolean and shows it by activating one of two objects; presses, the parameter's default
 * and Awake all go through SetIsOn, which keeps value and display in step.
 */
#include "framework/cheats/views/CheatBooleanInputView.h"

#include <cctype>

namespace framework::cheats::views {

void CheatBooleanInputView::Awake() {
    ACheatInputView::Awake();
    if (engine::ui::Button* button = _button.Get()) {
        button->OnClick().Add(this, &CheatBooleanInputView::Flip);
    }
    SetIsOn(_isOn);
}

void CheatBooleanInputView::Initialize(const ParameterInfo& info) {
    SetName(info.Name);
    std::string text = info.DefaultValue.ToText();
    for (char& c : text) {
        // The unsigned char cast matters: tolower is undefined for negative char values.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Other texts, an empty one included, start the switch off.
    SetIsOn(text == "true");
}

void CheatBooleanInputView::SetIsOn(bool on) {
    _isOn = on;
    if (engine::core::GameObject* object = _toggleOn.Get()) {
        object->SetActive(on);
    }
    if (engine::core::GameObject* object = _toggleOff.Get()) {
        object->SetActive(!on);
    }
}

}  // namespace framework::cheats::views
