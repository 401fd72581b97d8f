/*
 * Connects one text field to one parameter and leaves the type rules to CheatTextInputRules.
 * Initialize stores the parameter and the two flags that IsValid checks the text against, so it
 * has to run before the field is judged.
 */
#include "framework/cheats/views/CheatTextInputView.h"

#include "engine/core/GameObject.h"
#include "framework/cheats/views/CheatTextInputRules.h"

namespace framework::cheats::views {

void CheatTextInputView::Initialize(const ParameterInfo& info) {
    _parameter = info;
    SetName(info.Name);
    if (engine::ui::InputField* field = _inputField.Get()) {
        _isTypeSupported =
            CheatTextInputRules::Configure(*field, info, _canBeEmpty, UnsupportedWarning);
    }
}

CheatValue CheatTextInputView::InputValue() const {
    const engine::ui::InputField* field = _inputField.Get();
    // A missing field yields an empty text, which looks like a real one; IsValid is false in that
    // case, so ask it first.
    return CheatValue(field != nullptr ? field->GetText() : std::string());
}

bool CheatTextInputView::IsValid() const {
    const engine::ui::InputField* field = _inputField.Get();
    return field != nullptr && CheatTextInputRules::IsValid(field->GetText(), _parameter,
                                                            _isTypeSupported, _canBeEmpty);
}

}  // namespace framework::cheats::views
