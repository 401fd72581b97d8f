/*
 * Builds one switch per entry of moduleConsents under sliderZone, then copies the switches' states
 * back into that map when the validate button is clicked. Start fills sliderList with module and
 * controller pairs, and ValidateClick walks that list, so a module without an entry there keeps
 * the consent it came with. The click also concludes the opt-out and destroys the popup's object.
 */
#include "framework/sdk/consent/GDPROptOutPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/serial/SceneReader.h"
#include "engine/serial/Template.h"
#include "framework/sdk/bundle/ZorvLog.h"

namespace framework::sdk::consent {

void GDPROptOutPopup::Start() {
    sliderList.clear();
    auto* resources = GetRuntime().GetSystem<engine::core::Resources>();
    auto* reader = GetRuntime().GetSystem<engine::serial::SceneReader>();
    const auto original =
        resources != nullptr ? resources->Load<engine::serial::Template>(SliderTemplate) : nullptr;
    engine::ui::RectTransform* zone = sliderZone.Get();
    if (!original || reader == nullptr || zone == nullptr) {
        bundle::ZorvLog::Log("GDPROptOutPopup: no switch template " + std::string(SliderTemplate) +
                                 " or no sliderZone; the popup shows no switches",
                             bundle::ZorvLogLevel::ERROR);
    } else {
        for (const auto& [module, consent] : moduleConsents) {
            engine::core::GameObject& made = reader->Instantiate(*original, &zone->GetTransform());
            // Named after its module, so a scripted tap can find the switch by its path.
            made.SetName(module);
            auto* controller = made.GetComponentInChildren<ConsentSliderController>(true);
            // The object stays in the zone but gets no sliderList entry, so ValidateClick leaves
            // this module's consent as it was.
            if (controller == nullptr) {
                continue;
            }
            controller->SetModuleName(module);
            controller->SetSliderValue(consent);
            sliderList.emplace_back(module, controller);
        }
    }
    if (engine::ui::Button* validate = validateBtn.Get()) {
        validate->OnClick().Add([this] { ValidateClick(); });
    }
    AdaptScaling(popupTransform.Get(), canvasScaler.Get());
}

void GDPROptOutPopup::ValidateClick() {
    for (const auto& [module, slider] : sliderList) {
        if (const ConsentSliderController* controller = slider.Get()) {
            // Just the exact value 1 counts as consent: a slider left at 0.5 is stored as false.
            moduleConsents.Set(module, controller->GetSliderValue() == 1.0f);
        }
    }
    // Comes after the loop, so moduleConsents already holds the user's choices.
    ConcludeOptOutContent();
    GetRuntime().Destroy(GetGameObject());
}

}  // namespace framework::sdk::consent
