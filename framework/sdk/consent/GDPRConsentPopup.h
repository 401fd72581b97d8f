#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/sdk/consent/ConsentLawPopup.h"

namespace framework::sdk::consent {

// The GDPR consent form: two switches (tapping one flips it), a warning while they are not both
// on, a privacy-policy link and a validate button that is enabled only when both are on.
// Validating grants every module and reports OPTIN.
class GDPRConsentPopup : public ConsentLawPopup {
public:
    static constexpr std::string_view OkSprite = "UserConsent/GDPR/btn_gdpr_ok";
    static constexpr std::string_view OkGreySprite = "UserConsent/GDPR/btn_gdpr_ok_grey";

    // Flips a switch: 0 becomes 1, anything else 0.
    void SliderClick(engine::ui::Slider& target);
    // Shows the switches' states: their fills, the warning and the validate button.
    void ValueChangeCheck();
    // Opens the privacy-policy page in the system browser.
    void OpenPrivacyLink();
    void ValidateClick();

    template <class V>
    void VisitFields(V& v) {
        v("confirmSlider", confirmSlider);
        v("consentSlider", consentSlider);
        v("confirmSliderFill", confirmSliderFill);
        v("consentSliderFill", consentSliderFill);
        v("warningText", warningText);
        v("privatePolicyLink", privatePolicyLink);
        v("validateBtn", validateBtn);
        v("popupTransform", popupTransform);
        v("canvasScaler", canvasScaler);
        v("privacyPolicyUrl", privacyPolicyUrl);
    }

protected:
    void Start() override;

private:
    void EnableValidateButton(bool enabled);

    engine::core::Ref<engine::ui::Slider> confirmSlider;
    engine::core::Ref<engine::ui::Slider> consentSlider;
    engine::core::Ref<engine::ui::Image> confirmSliderFill;
    engine::core::Ref<engine::ui::Image> consentSliderFill;
    engine::core::Ref<engine::ui::Text> warningText;
    engine::core::Ref<engine::ui::Button> privatePolicyLink;
    engine::core::Ref<engine::ui::Button> validateBtn;
    engine::core::Ref<engine::ui::RectTransform> popupTransform;
    engine::core::Ref<engine::ui::CanvasScaler> canvasScaler;
    // The studio's privacy-policy page.
    std::string privacyPolicyUrl;
};

}  // namespace framework::sdk::consent
