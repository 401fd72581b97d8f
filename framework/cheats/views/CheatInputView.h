#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "framework/cheats/views/CheatEntryView.h"

namespace framework::cheats::views {

// A standalone text input row for a method of one parameter, with the rules of the operation's
// text inputs: the field takes the parameter's type and default, and ending an edit with a valid
// text (Enter, or a tap elsewhere) invokes the method with it.
class CheatInputView final : public CheatEntryView {
public:
    static constexpr std::string_view UnsupportedWarning = "Cheat Input: unsupported input type: ";

    using CheatEntryView::Initialize;

    void Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                    CheatViewBuilder& viewBuilder) override;
    void Refresh() override {}
    engine::core::GameObject& TapTarget() override;
    bool IsValid() const;

    template <class V>
    void VisitFields(V& v) {
        CheatEntryView::VisitFields(v);
        v("_inputField", _inputField);
        v("_canBeEmpty", _canBeEmpty);
    }

private:
    void OnEndEdit(const std::string& text);

    engine::core::Ref<engine::ui::InputField> _inputField;
    bool _canBeEmpty = false;
    bool _isTypeSupported = true;
};

}  // namespace framework::cheats::views
