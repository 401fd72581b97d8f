/*
 * Wraps a label and a button that may each be absent: reads then give an empty text or 0, and
 * writes do nothing.
 */
#include "framework/cheats/views/CheatButtonView.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace framework::cheats::views {

std::string CheatButtonView::Text() const {
    const engine::ui::Text* text = _text.Get();
    return text != nullptr ? text->GetText() : std::string();
}

void CheatButtonView::SetText(std::string text) {
    if (engine::ui::Text* label = _text.Get()) {
        label->SetText(std::move(text));
    }
}

int CheatButtonView::FontSize() const {
    const engine::ui::Text* text = _text.Get();
    return text != nullptr ? text->GetFontSize() : 0;
}

engine::core::Sink<> CheatButtonView::OnClick() {
    if (engine::ui::Button* button = GetButton()) {
        return button->OnClick();
    }
    // Nothing invokes this event, so callers can add handlers without checking for a button.
    return _noClicks;
}

}  // namespace framework::cheats::views
