/*
 * Lets the player run a one-parameter method by typing its argument. Initialize sets the field up
 * from the method's first parameter and remembers whether that type is supported; each finished
 * edit is then checked by IsValid and, if it passes, handed to Run.
 */
#include "framework/cheats/views/CheatInputView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/cheats/views/CheatTextInputRules.h"

namespace framework::cheats::views {

void CheatInputView::Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                                CheatViewBuilder& viewBuilder) {
    CheatEntryView::Initialize(std::move(cheatEntry), viewBuilder);
    engine::ui::InputField* field = _inputField.Get();
    if (field == nullptr) {
        return;
    }
    const std::vector<ParameterInfo>& parameters = _cheatReference->ParametersInfo();
    // Without a parameter there is nothing to configure, and no handler is added, so edits never
    // run the method.
    if (parameters.empty()) {
        _isTypeSupported = false;
        return;
    }
    _isTypeSupported =
        CheatTextInputRules::Configure(*field, parameters.front(), _canBeEmpty, UnsupportedWarning);
    field->OnEndEdit().Add(this, &CheatInputView::OnEndEdit);
}

// Reads the cheat reference unchecked, so it may be called only after Initialize.
bool CheatInputView::IsValid() const {
    const engine::ui::InputField* field = _inputField.Get();
    const std::vector<ParameterInfo>& parameters = _cheatReference->ParametersInfo();
    return field != nullptr && !parameters.empty() &&
           CheatTextInputRules::IsValid(field->GetText(), parameters.front(), _isTypeSupported,
                                        _canBeEmpty);
}

// Ending an edit is what runs the method, so the tap belongs on the field rather than the row.
engine::core::GameObject& CheatInputView::TapTarget() {
    engine::ui::InputField* field = _inputField.Get();
    return field != nullptr ? field->GetGameObject() : GetGameObject();
}

void CheatInputView::OnEndEdit(const std::string& text) {
    if (IsValid()) {
        // The argument is passed on as text; no conversion to the parameter's type happens here.
        Run({CheatValue(text)});
    }
}

}  // namespace framework::cheats::views
