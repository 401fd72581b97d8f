#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/sdk/consent/ConsentLawPopup.h"
#include "framework/sdk/consent/ConsentSliderController.h"

namespace framework::sdk::consent {

// The GDPR opt-out form: one switch per module, set to its current consent, and a validate
// button that reports each module's switch with the status OPTOUT.
class GDPROptOutPopup : public ConsentLawPopup {
public:
    static constexpr std::string_view SliderTemplate = "UserConsent/GDPR/ModuleConsentSlider";

    void ValidateClick();

    // The switches made at start, by module, in the map's order.
    const std::vector<std::pair<std::string, engine::core::Ref<ConsentSliderController>>>&
    SliderList() const {
        return sliderList;
    }

    template <class V>
    void VisitFields(V& v) {
        v("validateBtn", validateBtn);
        v("popupTransform", popupTransform);
        v("canvasScaler", canvasScaler);
        v("sliderZone", sliderZone);
    }

protected:
    void Start() override;

private:
    engine::core::Ref<engine::ui::Button> validateBtn;
    engine::core::Ref<engine::ui::RectTransform> popupTransform;
    engine::core::Ref<engine::ui::CanvasScaler> canvasScaler;
    engine::core::Ref<engine::ui::RectTransform> sliderZone;
    std::vector<std::pair<std::string, engine::core::Ref<ConsentSliderController>>> sliderList;
};

}  // namespace framework::sdk::consent
