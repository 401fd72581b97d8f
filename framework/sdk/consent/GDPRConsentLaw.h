#pragma once

#include <string_view>

#include "framework/sdk/consent/ConsentLaw.h"

namespace framework::sdk::consent {

// The GDPR's handler: the consent popup ("UserConsent/GDPR/GDPRCanvas") and the opt-out popup
// ("UserConsent/GDPR/GDPROptOutCanvas"), each made from its template over everything else and
// kept across scene loads until it is validated.
class GDPRConsentLaw final : public ConsentLaw {
public:
    static constexpr std::string_view ConsentTemplate = "UserConsent/GDPR/GDPRCanvas";
    static constexpr std::string_view OptOutTemplate = "UserConsent/GDPR/GDPROptOutCanvas";

    using ConsentLaw::ConsentLaw;

    void DisplayConsentPopup(const ConsentMap& currentModuleConsents) override;
    void DisplayOptOutPopup(const ConsentMap& currentModuleConsents) override;

private:
    template <class Popup>
    void Display(std::string_view templatePath, const char* popupName,
                 const ConsentMap& consents);
};

}  // namespace framework::sdk::consent
