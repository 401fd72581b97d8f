/*
 * Opens the GDPR popups: both public methods go through Display, which loads the template, makes
 * its objects, finds the popup component in them and hands it the callback and the consents.
 * Control returns at once; the player's answer arrives later through the callback. A missing
 * template or component is logged as an error and nothing is shown.
 */
#include "framework/sdk/consent/GDPRConsentLaw.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Trace.h"
#include "engine/serial/SceneReader.h"
#include "engine/serial/Template.h"
#include "framework/sdk/bundle/ZorvLog.h"
#include "framework/sdk/consent/GDPROptOutPopup.h"
#include "framework/sdk/consent/GDPRConsentPopup.h"

namespace framework::sdk::consent {

void GDPRConsentLaw::DisplayConsentPopup(const ConsentMap& currentModuleConsents) {
    Display<GDPRConsentPopup>(ConsentTemplate, "GDPRConsentPopup", currentModuleConsents);
}

void GDPRConsentLaw::DisplayOptOutPopup(const ConsentMap& currentModuleConsents) {
    Display<GDPROptOutPopup>(OptOutTemplate, "GDPROptOutPopup", currentModuleConsents);
}

// Popup must be a component whose Init takes the callback and the consents, as ConsentLawPopup's
// does.
template <class Popup>
void GDPRConsentLaw::Display(std::string_view templatePath, const char* popupName,
                             const ConsentMap& consents) {
    auto* resources = runtime.GetSystem<engine::core::Resources>();
    auto* reader = runtime.GetSystem<engine::serial::SceneReader>();
    const auto original =
        resources != nullptr ? resources->Load<engine::serial::Template>(templatePath) : nullptr;
    if (!original || reader == nullptr) {
        bundle::ZorvLog::Log("Can't show " + std::string(popupName) + ": no template " +
                                 std::string(templatePath),
                             bundle::ZorvLogLevel::ERROR);
        return;
    }
    engine::core::GameObject& root = reader->Instantiate(*original);
    // The popup waits for the player however long it takes: a scene load must not take it.
    runtime.DontDestroyOnLoad(root);
    Popup* popup = root.GetComponentInChildren<Popup>(true);
    if (popup == nullptr) {
        bundle::ZorvLog::Log("Can't show " + std::string(popupName) + ": the template " +
                                 std::string(templatePath) + " has none",
                             bundle::ZorvLogLevel::ERROR);
        // The root is already exempt from scene unloading, so without this the useless objects
        // would stay on.
        runtime.Destroy(root);
        return;
    }
    // The popup gets its own copy of the callback, so SetCallback must have run before; a later
    // change does not reach a popup that is already open.
    popup->Init(updateCallback, consents);
    // Later siblings are drawn over earlier ones.
    root.GetTransform().SetAsLastSibling();
    if (auto* trace = runtime.GetSystem<engine::core::Trace>()) {
        trace->Emit("consent-popup", {{"popup", popupName}});
    }
}

}  // namespace framework::sdk::consent
