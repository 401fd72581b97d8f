#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/cheats/views/ACheatInputView.h"

namespace framework::cheats::views {

// A boolean parameter's input: a switch that flips on each press, starting as the parameter's
// default says ("true", in any case, starts it on).
class CheatBooleanInputView final : public ACheatInputView {
public:
    using ACheatInputView::Initialize;

    void Initialize(const ParameterInfo& info) override;
    CheatValue InputValue() const override { return CheatValue(_isOn); }
    bool IsValid() const override { return true; }

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

    template <class V>
    void VisitFields(V& v) {
        ACheatInputView::VisitFields(v);
        v("_button", _button);
        v("_toggleOn", _toggleOn);
        v("_toggleOff", _toggleOff);
    }

protected:
    void Awake() override;

private:
    void Flip() { SetIsOn(!_isOn); }

    engine::core::Ref<engine::ui::Button> _button;
    engine::core::Ref<engine::core::GameObject> _toggleOn;
    engine::core::Ref<engine::core::GameObject> _toggleOff;
    bool _isOn = false;
};

}  // namespace framework::cheats::views
