/*
 * Switches a parameter's name label between two layouts, both worked out once in Awake from the
 * label's own rectangle, so repeated selecting and deselecting cannot make it drift.
 */
#include "framework/cheats/views/ACheatInputView.h"

namespace framework::cheats::views {

void ACheatInputView::Awake() {
    const engine::ui::RectTransform* container = _cheatNameContainer.Get();
    if (container == nullptr) {
        return;
    }
    _defaultNameSize = container->GetSizeDelta();
    _defaultNamePos = container->GetAnchoredPosition();
    // A label of 100 by 20 at y 5 becomes 100 by 40 at y 25 while selected.
    _selectedNameSize = {_defaultNameSize.x, _defaultNameSize.y * 2.0f};
    _selectedNamePos = {_defaultNamePos.x, _defaultNamePos.y + _defaultNameSize.y};
}

void ACheatInputView::OnSelect() {
    if (engine::ui::RectTransform* container = _cheatNameContainer.Get()) {
        container->SetAnchoredPosition(_selectedNamePos);
        container->SetSizeDelta(_selectedNameSize);
    }
}

void ACheatInputView::OnDeselect() {
    if (engine::ui::RectTransform* container = _cheatNameContainer.Get()) {
        container->SetAnchoredPosition(_defaultNamePos);
        container->SetSizeDelta(_defaultNameSize);
    }
}

}  // namespace framework::cheats::views
