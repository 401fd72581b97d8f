/*
 * Edits a string from the frame's typed text and keys while focused, and mirrors it into a text
 * component. The selection callbacks switch the focus flag, and Update does nothing until it is
 * set. Typing and Backspace both end in SetText, which refreshes the display before it tells the
 * listeners.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

constexpr std::string_view Caret = "|";

// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
    return lead < 0x80           ? 1
           : (lead >> 5) == 0x6  ? 2
           : (lead >> 4) == 0xE  ? 3
           : (lead >> 3) == 0x1E ? 4
                                 : 1;
}

}  // namespace

void InputField::SetText(std::string text) {
    // Type calls this even when it accepted nothing, so equal text must return here to keep the
    // change event for real changes.
    if (text == _text) {
        return;
    }
    _text = std::move(text);
    Show();
    _onValueChanged.Invoke(_text);
}

bool InputField::Accepts(char32_t character, std::string_view before) const {
    if (character < 0x20 || character == 0x7F) {
        return false;
    }
    const bool digit = character >= U'0' && character <= U'9';
    switch (_contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::IntegerNumber:
            return digit || (character == U'-' && before.empty());
        case ContentType::DecimalNumber:
            return digit || (character == U'-' && before.empty()) ||
                   (character == U'.' && before.find('.') == std::string_view::npos);
    }
    return false;
}

void InputField::OnSelect() {
    _focused = true;
    Show();
}

void InputField::OnDeselect() {
    // Without this guard a second deselect would report the end of the same edit again.
    if (!_focused) {
        return;
    }
    _focused = false;
    Show();
    _onEndEdit.Invoke(_text);
}

void InputField::Start() {
    Show();
}

void InputField::Update() {
    if (!_focused) {
        return;
    }
    auto* inputSystem = GetRuntime().GetSystem<input::InputSystem>();
    if (inputSystem == nullptr) {
        return;
    }
    const input::Input& input = inputSystem->GetInput();
    if (!input.TextInput().empty()) {
        Type(input.TextInput());
    }
    if (input.GetKeyDown(SDLK_BACKSPACE) && !_text.empty()) {
        // Back over one whole UTF-8 sequence.
        size_t last = _text.size() - 1;
        // Continuation bytes look like 10xxxxxx, so the loop stops on the lead byte: in 61 C3 A9
        // it steps from index 2 to 1, and 61 remains.
        while (last > 0 && (static_cast<unsigned char>(_text[last]) & 0xC0) == 0x80) {
            --last;
        }
        std::string shorter = _text.substr(0, last);
        SetText(std::move(shorter));
    }
    if (input.GetKeyDown(SDLK_RETURN) || input.GetKeyDown(SDLK_KP_ENTER)) {
        // A selected field ends its edit by clearing the selection, which keeps the event system
        // in step; a focused field that is not the selected object has to end it directly.
        if (auto* events = GetRuntime().GetSystem<EventSystem>();
            events != nullptr && events->GetSelectedGameObject() == &GetGameObject()) {
            events->SetSelectedGameObject(nullptr);
        } else {
            OnDeselect();
        }
    }
}

void InputField::Type(std::string_view typed) {
    // Collecting into a copy gives one change event for the whole batch.
    std::string text = _text;
    for (size_t at = 0; at < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[at]);
        // The minimum keeps a sequence cut short at the end of the input from reaching past it.
        const size_t length = std::min(SequenceLength(lead), typed.size() - at);
        // Only single bytes are checked: every content type but Standard is ASCII.
        const char32_t character = length == 1 ? lead : U'\uFFFF';
        // The limit counts bytes, and a sequence goes in whole or not at all: at limit 4 with 3
        // bytes held, a two-byte character is skipped but a following ASCII one still fits.
        const bool fits =
            _characterLimit <= 0 || text.size() + length <= static_cast<size_t>(_characterLimit);
        if (fits && Accepts(character, text)) {
            text.append(typed.substr(at, length));
        }
        at += length;
    }
    SetText(std::move(text));
}

void InputField::Show() {
    if (Text* shown = _textComponent.Get()) {
        shown->SetText(_focused ? _text + std::string(Caret) : _text);
    }
}

}  // namespace engine::ui
