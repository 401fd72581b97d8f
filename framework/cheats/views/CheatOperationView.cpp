/*
 * Builds the input fields of an operation row under its root, then gathers their values and runs
 * the method when the apply button is clicked. Initialize has to come first: it stores the method
 * reference, hooks up the button and fills _inputFields, the list that Apply reads.
 */
#include "framework/cheats/views/CheatOperationView.h"

#include "engine/core/GameObject.h"
#include "framework/cheats/views/CheatBooleanInputView.h"
#include "framework/cheats/views/CheatTextInputView.h"
#include "framework/cheats/views/CheatViewBuilder.h"

namespace framework::cheats::views {

void CheatOperationView::Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                                    CheatViewBuilder& viewBuilder) {
    CheatEntryView::Initialize(std::move(cheatEntry), viewBuilder);
    if (engine::ui::Button* apply = _applyButton.Get()) {
        apply->OnClick().Add(this, &CheatOperationView::Apply);
    }
    const std::vector<ParameterInfo>& parameters = _cheatReference->ParametersInfo();
    // With a Link, parameter 0 gets no input. For three parameters the loop then starts at index 1
    // and covers 1 and 2, so Run receives two values; without a Link it covers all three.
    const size_t first = _cheatReference->Link() ? 1 : 0;
    engine::ui::RectTransform* root = _root.Get();
    for (size_t i = first; i < parameters.size() && root != nullptr; ++i) {
        ACheatInputView* input = nullptr;
        if (parameters[i].ParameterType == CheatParameterType::Boolean) {
            input = viewBuilder.BuildView<CheatBooleanInputView>(*root);
        } else {
            input = viewBuilder.BuildView<CheatTextInputView>(*root);
        }
        if (input == nullptr) {
            continue;
        }
        input->Initialize(viewBuilder);
        input->Initialize(parameters[i]);
        _inputFields.emplace_back(input);
    }
    // The inputs were built after the button already existed, so it is moved behind them to stay
    // last among its siblings.
    if (engine::ui::Button* apply = _applyButton.Get()) {
        apply->GetTransform().SetAsLastSibling();
    }
}

engine::core::GameObject& CheatOperationView::TapTarget() {
    engine::ui::Button* apply = _applyButton.Get();
    return apply != nullptr ? apply->GetGameObject() : GetGameObject();
}

void CheatOperationView::Apply() {
    std::vector<CheatValue> values;
    for (const auto& input : _inputFields) {
        const ACheatInputView* found = input.Get();
        // One missing or invalid input cancels the whole call, so the method is never run with a
        // partly filled list.
        if (found == nullptr || !found->IsValid()) {
            return;
        }
        values.push_back(found->InputValue());
    }
    Run(values);
}

}  // namespace framework::cheats::views
