#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace framework::sdk::consent {

// One labelled switch of the opt-out popup: a slider used as on (1) or off (0), flipped by a
// tap, and the module's name beside it.
class ConsentSliderController : public engine::core::Behaviour {
public:
    void SetModuleName(const std::string& text);
    void SetSliderValue(bool value);
    float GetSliderValue() const;

    template <class V>
    void VisitFields(V& v) {
        v("consentSlider", consentSlider);
        v("moduleName", moduleName);
    }

protected:
    void Start() override;

private:
    engine::core::Ref<engine::ui::Slider> consentSlider;
    engine::core::Ref<engine::ui::Text> moduleName;
};

}  // namespace framework::sdk::consent
