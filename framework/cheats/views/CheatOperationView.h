#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/cheats/views/ACheatInputView.h"
#include "framework/cheats/views/CheatEntryView.h"

namespace framework::cheats::views {

// The row of an Operation: one input per parameter (a switch for booleans, a text field for the
// rest; not the first when an enumerator supplies it) and an apply button, which invokes the
// method with the inputs' values when every input is valid.
class CheatOperationView final : public CheatEntryView {
public:
    using CheatEntryView::Initialize;

    void Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                    CheatViewBuilder& viewBuilder) override;
    void Refresh() override {}
    engine::core::GameObject& TapTarget() override;
    const std::vector<engine::core::Ref<ACheatInputView>>& Inputs() const { return _inputFields; }
    // What the apply button does.
    void Apply();

    template <class V>
    void VisitFields(V& v) {
        CheatEntryView::VisitFields(v);
        v("_applyButton", _applyButton);
        v("_root", _root);
    }

private:
    engine::core::Ref<engine::ui::Button> _applyButton;
    engine::core::Ref<engine::ui::RectTransform> _root;
    std::vector<engine::core::Ref<ACheatInputView>> _inputFields;
};

}  // namespace framework::cheats::views
