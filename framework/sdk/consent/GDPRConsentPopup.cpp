/*
 * Runs the GDPR form from its two switches to the final answer. Start connects the controls; a tap
 * changes a slider's value, and the slider's change event then redraws the fills, the warning and
 * the validate button from both switches together. Validating reports the consents through the
 * base class and removes the popup. Template references may be unset, and the part concerned is
 * then skipped.
 */
#include "framework/sdk/consent/GDPRConsentPopup.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"

namespace framework::sdk::consent {

namespace {

// Only exactly 1 counts as on: a slider at 0.9 is off, as is a missing one.
bool IsOn(const engine::core::Ref<engine::ui::Slider>& slider) {
    return slider && slider->GetValue() == 1.0f;
}

void ShowFill(const engine::core::Ref<engine::ui::Image>& fill, bool on) {
    if (engine::ui::Image* image = fill.Get()) {
        image->SetFillAmount(on ? 1.0f : 0.0f);
    }
}

}  // namespace

void GDPRConsentPopup::Start() {
    if (engine::ui::Button* validate = validateBtn.Get()) {
        validate->OnClick().Add([this] { ValidateClick(); });
    }
    if (engine::ui::Button* link = privatePolicyLink.Get()) {
        link->OnClick().Add([this] { OpenPrivacyLink(); });
    }
    // The template's switches: a tap flips one, and every change is shown.
    for (engine::ui::Slider* slider : {confirmSlider.Get(), consentSlider.Get()}) {
        if (slider == nullptr) {
            continue;
        }
        if (auto* tap = slider->GetComponent<engine::ui::Button>()) {
            // The tap only sets the value; the display follows through the change listener below,
            // so a change from any other source is shown too.
            tap->OnClick().Add([this, slider] { SliderClick(*slider); });
        }
        slider->OnValueChanged().Add([this](float) { ValueChangeCheck(); });
    }
    AdaptScaling(popupTransform.Get(), canvasScaler.Get());
}

void GDPRConsentPopup::SliderClick(engine::ui::Slider& target) {
    target.SetValue(target.GetValue() == 0.0f ? 1.0f : 0.0f);
}

void GDPRConsentPopup::ValueChangeCheck() {
    ShowFill(confirmSliderFill, IsOn(confirmSlider));
    ShowFill(consentSliderFill, IsOn(consentSlider));
    // With one switch at 1 and the other at 0 the button stays disabled.
    EnableValidateButton(IsOn(confirmSlider) && IsOn(consentSlider));
}

void GDPRConsentPopup::EnableValidateButton(bool enabled) {
    if (engine::ui::Text* warning = warningText.Get()) {
        engine::math::Vector4 color = warning->GetColor();
        // Only the alpha changes, so the warning keeps its colour and its object stays active
        // while hidden.
        color.w = enabled ? 0.0f : 1.0f;
        warning->SetColor(color);
    }
    engine::ui::Button* validate = validateBtn.Get();
    if (validate == nullptr) {
        return;
    }
    auto* image = validate->GetComponent<engine::ui::Image>();
    auto* resources = GetRuntime().GetSystem<engine::core::Resources>();
    if (image != nullptr && resources != nullptr) {
        // If the sprite cannot be loaded the old one stays, but the button's interactable state is
        // still updated below.
        if (auto sprite =
                resources->Load<engine::render::Texture2D>(enabled ? OkSprite : OkGreySprite)) {
            image->SetSprite(std::move(sprite));
        }
    }
    validate->SetInteractable(enabled);
}

void GDPRConsentPopup::OpenPrivacyLink() {
    if (auto* application = GetRuntime().GetSystem<engine::core::Application>()) {
        application->OpenURL(privacyPolicyUrl);
    }
}

void GDPRConsentPopup::ValidateClick() {
    // The form has no switch per module, so one answer covers every module handed over with Init;
    // modules absent from that map are not added.
    moduleConsents.SetAll(true);
    ConcludeOptInContent();
    // Last, because the callback reads this popup's own moduleConsents.
    GetRuntime().Destroy(GetGameObject());
}

}  // namespace framework::sdk::consent
