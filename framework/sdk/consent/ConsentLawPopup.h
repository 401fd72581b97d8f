#pragma once

#include "engine/core/Behaviour.h"
#include "framework/sdk/consent/ConsentMap.h"
#include "framework/sdk/consent/ConsentsUpdatedCallback.h"

namespace engine::ui {
class CanvasScaler;
class RectTransform;
}  // namespace engine::ui

namespace framework::sdk::consent {

// Base of the consent popups: the module consents handed over with Init and the callback that
// hears the popup's result.
class ConsentLawPopup : public engine::core::Behaviour {
public:
    virtual void Init(ConsentsUpdatedCallback pCallback, const ConsentMap& currentModuleConsents);
    // Report the consents as they stand, with the status OPTIN or OPTOUT.
    void ConcludeOptInContent();
    void ConcludeOptOutContent();

    const ConsentMap& ModuleConsents() const { return moduleConsents; }

protected:
    // The templates are drawn for a canvas at least 1125 units wide; on a narrower screen the
    // scaler's reference grows (to 1125 by 1125 / width x 2000) so that the popup fits.
    void AdaptScaling(engine::ui::RectTransform* popupTransform,
                      engine::ui::CanvasScaler* canvasScaler);

    ConsentsUpdatedCallback callback;
    ConsentMap moduleConsents;
};

}  // namespace framework::sdk::consent
