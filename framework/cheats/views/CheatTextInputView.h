#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "framework/cheats/views/ACheatInputView.h"

namespace framework::cheats::views {

// A parameter's text field: whole and decimal numbers (never empty) and texts, starting with
// the parameter's default. Its value is the typed text; the method's Execute converts it.
class CheatTextInputView final : public ACheatInputView {
public:
    static constexpr std::string_view UnsupportedWarning =
        "CheatTextInput: unsupported input type: ";

    using ACheatInputView::Initialize;

    void Initialize(const ParameterInfo& info) override;
    CheatValue InputValue() const override;
    bool IsValid() const override;
    engine::ui::InputField* Field() const { return _inputField.Get(); }

    template <class V>
    void VisitFields(V& v) {
        ACheatInputView::VisitFields(v);
        v("_inputField", _inputField);
        v("_canBeEmpty", _canBeEmpty);
    }

private:
    engine::core::Ref<engine::ui::InputField> _inputField;
    bool _canBeEmpty = false;
    bool _isTypeSupported = true;
    ParameterInfo _parameter;
};

}  // namespace framework::cheats::views
