/*
 * Ties a slider to a method in both directions: moving it runs the method with the new value, and
 * Refresh reads the value back from a getter among the method's dependencies. Both use the
 * reference stored by Initialize, so that must run first.
 */
#include "framework/cheats/views/CheatSliderView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace framework::cheats::views {

void CheatSliderView::Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                                 CheatViewBuilder& viewBuilder) {
    CheatEntryView::Initialize(std::move(cheatEntry), viewBuilder);
    if (engine::ui::Slider* slider = _slider.Get()) {
        slider->OnValueChanged().Add(this, &CheatSliderView::OnValueChanged);
    }
}

void CheatSliderView::Refresh() {
    for (const auto& dependency : _cheatReference->Dependencies()) {
        if (dependency->MethodType() != CheatMethodTypes::DataGetter) {
            continue;
        }
        const CheatValue value = dependency->Execute();
        // A value that does not convert to Single leaves the slider where it was.
        if (engine::ui::Slider* slider = _slider.Get();
            slider != nullptr && value.ConvertsTo(CheatParameterType::Single)) {
            // A notifying set would raise OnValueChanged and run the method with the value just
            // read.
            slider->SetValueWithoutNotify(
                CheatMethodInfo::Argument<float>(value.ConvertTo(CheatParameterType::Single)));
        }
        // The first getter ends the search even if its value was unusable, so the error below
        // means that no dependency is a getter.
        return;
    }
    engine::core::Log::Error("Cheat slider " + _cheatReference->Name() + " (id " +
                             _cheatReference->Id() + ") missing getter method dependency!");
}

engine::core::GameObject& CheatSliderView::TapTarget() {
    engine::ui::Slider* slider = _slider.Get();
    return slider != nullptr ? slider->GetGameObject() : GetGameObject();
}

}  // namespace framework::cheats::views
