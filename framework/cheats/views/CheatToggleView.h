#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/cheats/views/CheatEntryView.h"

namespace framework::cheats::views {

// The row of a Toggle: an on/off switch. A tap invokes the method, which flips its own state;
// the switch shows the state of the first DataGetter dependency, read again when a Listener
// dependency reports a change (off without a getter).
class CheatToggleView final : public CheatEntryView {
public:
    using CheatEntryView::Initialize;

    void Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                    CheatViewBuilder& viewBuilder) override;
    void Refresh() override;
    engine::core::GameObject& TapTarget() override;
    // What the switch button does.
    void Toggle() { Run(); }

    template <class V>
    void VisitFields(V& v) {
        CheatEntryView::VisitFields(v);
        v("_toggleButton", _toggleButton);
        v("_toggleOn", _toggleOn);
        v("_toggleOff", _toggleOff);
    }

private:
    engine::core::Ref<engine::ui::Button> _toggleButton;
    engine::core::Ref<engine::core::GameObject> _toggleOn;
    engine::core::Ref<engine::core::GameObject> _toggleOff;
};

}  // namespace framework::cheats::views
