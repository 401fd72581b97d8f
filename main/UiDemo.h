#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace depot {

// The UI demo panel's behaviour: the button counts clicks into the title, the slider's value
// shows in its label and fills the bar image.
class UiDemo : public engine::core::Behaviour {
public:
    template <class V>
    void VisitFields(V& v) {
        v("button", _button);
        v("title", _title);
        v("slider", _slider);
        v("sliderLabel", _sliderLabel);
        v("bar", _bar);
    }

protected:
    void Start() override;

private:
    void ShowValue(float value);

    engine::core::Ref<engine::ui::Button> _button;
    engine::core::Ref<engine::ui::Text> _title;
    engine::core::Ref<engine::ui::Slider> _slider;
    engine::core::Ref<engine::ui::Text> _sliderLabel;
    engine::core::Ref<engine::ui::Image> _bar;
    int _clicks = 0;
};

}  // namespace depot
