#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "framework/cheats/views/CheatEntryView.h"

namespace framework::cheats::views {

// The row of a Range: a slider (its range authored in the template) that passes each new value
// to the method, and shows the value of the first DataGetter dependency at each refresh without
// passing it back.
class CheatSliderView final : public CheatEntryView {
public:
    using CheatEntryView::Initialize;

    void Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                    CheatViewBuilder& viewBuilder) override;
    void Refresh() override;
    engine::core::GameObject& TapTarget() override;

    template <class V>
    void VisitFields(V& v) {
        CheatEntryView::VisitFields(v);
        v("_slider", _slider);
    }

private:
    void OnValueChanged(float value) { Run({CheatValue(value)}); }

    engine::core::Ref<engine::ui::Slider> _slider;
};

}  // namespace framework::cheats::views
