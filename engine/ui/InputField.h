#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/serial/EnumNames.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Text;

// Which characters a field takes: any, a whole number (digits after an optional leading
// minus) or a decimal number (also one decimal point).
enum class ContentType { Standard, IntegerNumber, DecimalNumber };

// A line of text the player types into. A press selects it (the event system's selection);
// while selected it takes the frame's typed text, as far as its content type allows, Backspace
// takes the last character back, and Enter ends the edit. Its text component shows the text,
// with a caret while selected. Listeners hear each change and the end of each edit.
class InputField : public core::Behaviour, public ISelectHandler, public IDeselectHandler {
public:
    const std::string& GetText() const { return _text; }
    // Sets the text as it is, without checking it against the content type.
    void SetText(std::string text);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    bool IsFocused() const { return _focused; }
    // Whether the content type takes this character after the text typed so far.
    bool Accepts(char32_t character, std::string_view before) const;

    core::Sink<const std::string&> OnValueChanged() { return _onValueChanged; }
    core::Sink<const std::string&> OnEndEdit() { return _onEndEdit; }

    void OnSelect() override;
    void OnDeselect() override;

    template <class V>
    void VisitFields(V& v) {
        v("text", _text);
        v("contentType", _contentType);
        v("characterLimit", _characterLimit);
        v("textComponent", _textComponent);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Type(std::string_view typed);
    void Show();

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    // Bytes at most; 0 for no limit.
    int _characterLimit = 0;
    core::Ref<Text> _textComponent;
    bool _focused = false;
    core::Event<const std::string&> _onValueChanged;
    core::Event<const std::string&> _onEndEdit;
};

}  // namespace engine::ui

namespace engine::serial {

template <>
struct EnumNames<ui::ContentType> {
    static constexpr std::array<std::pair<ui::ContentType, std::string_view>, 3> values{{
        {ui::ContentType::Standard, "Standard"},
        {ui::ContentType::IntegerNumber, "IntegerNumber"},
        {ui::ContentType::DecimalNumber, "DecimalNumber"},
    }};
};

}  // namespace engine::serial
