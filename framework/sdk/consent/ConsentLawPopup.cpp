/*
 * Holds what the consent popups share: Init stores the callback and a copy of the module consents,
 * the popup edits that copy, and one of the two Conclude methods hands it back with the status.
 * Init has to come before either of them, since without a callback they do nothing.
 */
#include "framework/sdk/consent/ConsentLawPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace framework::sdk::consent {

namespace {

constexpr float DesignWidth = 1125.0f;
constexpr float DesignHeight = 2000.0f;

}  // namespace

void ConsentLawPopup::Init(ConsentsUpdatedCallback pCallback,
                           const ConsentMap& currentModuleConsents) {
    callback = std::move(pCallback);
    moduleConsents = currentModuleConsents;
}

void ConsentLawPopup::ConcludeOptInContent() {
    if (callback) {
        callback(moduleConsents, ConsentData::Status::OPTIN);
    }
}

void ConsentLawPopup::ConcludeOptOutContent() {
    if (callback) {
        callback(moduleConsents, ConsentData::Status::OPTOUT);
    }
}

void ConsentLawPopup::AdaptScaling(engine::ui::RectTransform* popupTransform,
                                   engine::ui::CanvasScaler* canvasScaler) {
    if (popupTransform == nullptr || canvasScaler == nullptr) {
        return;
    }
    // The popup may be newer than the last layout.
    if (auto* ui = GetRuntime().GetSystem<engine::ui::UiSystem>()) {
        ui->Layout();
    }
    const float width = popupTransform->GetRect().size.x;
    // Zero would break the division below, and a width of 1125 or more already fits.
    if (width <= 0.0f || width >= DesignWidth) {
        return;
    }
    // A width of 750 gives 1125 / 750 x 2000 = 3000, so the reference becomes 1125 by 3000.
    canvasScaler->SetReferenceResolution({DesignWidth, DesignWidth / width * DesignHeight});
    // Rebuilds the layout, as the templates expect.
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
}

}  // namespace framework::sdk::consent
