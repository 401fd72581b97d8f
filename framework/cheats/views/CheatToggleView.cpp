/*
 * Runs the method when the button is clicked and shows its state by switching an "on" and an "off"
 * object in opposition. No state is kept here: Refresh asks a getter dependency each time, so a
 * click alone does not flip the picture.
 */
#include "framework/cheats/views/CheatToggleView.h"

#include <utility>

namespace framework::cheats::views {

void CheatToggleView::Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                                 CheatViewBuilder& viewBuilder) {
    CheatEntryView::Initialize(std::move(cheatEntry), viewBuilder);
    if (engine::ui::Button* button = _toggleButton.Get()) {
        button->OnClick().Add(this, &CheatToggleView::Toggle);
    }
}

void CheatToggleView::Refresh() {
    bool on = false;
    for (const auto& dependency : _cheatReference->Dependencies()) {
        if (dependency->MethodType() == CheatMethodTypes::DataGetter) {
            const CheatValue state = dependency->Execute();
            // A state that does not convert to Boolean counts as off, and the conversion is then
            // not attempted.
            on = state.ConvertsTo(CheatParameterType::Boolean) &&
                 CheatMethodInfo::Argument<bool>(state.ConvertTo(CheatParameterType::Boolean));
            // The first getter decides, even when its value was unusable.
            break;
        }
    }
    if (engine::core::GameObject* object = _toggleOn.Get()) {
        object->SetActive(on);
    }
    if (engine::core::GameObject* object = _toggleOff.Get()) {
        object->SetActive(!on);
    }
}

engine::core::GameObject& CheatToggleView::TapTarget() {
    engine::ui::Button* button = _toggleButton.Get();
    // Falls back to the row's own object, so the returned reference is valid without a button.
    return button != nullptr ? button->GetGameObject() : GetGameObject();
}

}  // namespace framework::cheats::views
