#pragma once

#include "framework/sdk/bundle/ModuleTemplate.h"

namespace framework::sdk::bundle {

// A module that talks to an outside service and so may only start once the user's consent for
// it is known: the consent manager tells it each decision through ConsentUpdate.
class ModuleWithConsent : public ModuleTemplate {
public:
    bool ConsentStatut() const { return _consentStatut; }

    virtual void ConsentUpdate(bool status) = 0;

protected:
    void SetConsentStatut(bool status) { _consentStatut = status; }

private:
    bool _consentStatut = false;
};

}  // namespace framework::sdk::bundle
