#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/sdk/bundle/DerivedType.h"
#include "framework/sdk/bundle/LawBehaviour.h"
#include "framework/sdk/consent/ConsentData.h"
#include "framework/sdk/consent/ConsentLaw.h"
#include "framework/sdk/consent/ConsentLawProtocol.h"
#include "framework/sdk/consent/IIDFAInternal.h"

namespace framework::sdk::bundle {
class ModuleWithConsent;
}

namespace framework::sdk::consent {

// The consent manager, on the core's object: it keeps the applicable law, the overall status
// and each module's consent, stores them in the consent file, decides the law (an earlier
// version's agreement, the core's settings, the consent file or the geolocation endpoint),
// shows the law's popup while the status is undecided, and then tells every module its consent.
// Processing starts when the SDK service sets the protocol at boot. Each decision is written to
// the consent file before any module hears it.
//
// Trace events: "consent-law" {law, source}, "consent-module" {module, consent},
// "consent-saved" {law, status}; the state report's section "consent" {law, status, modules}.
class UserConsentFeature : public engine::core::Behaviour, public IIDFAInternal {
public:
    // Start-up, by the core: the consent modules, its forceGrantConsent and its forcedLaw.
    void InitModuleList(const std::vector<bundle::ModuleWithConsent*>& templates,
                        bool grantFullConsent, bundle::LawBehaviour lawForTest);
    // Held weakly: processing goes on without a protocol once its owner has gone.
    void SetProtocol(const std::shared_ptr<ConsentLawProtocol>& pProtocol);
    void TriggerOptOutPopup();
    void AddModule(bundle::ModuleWithConsent& module);
    // A popup's result (the update callback of the law handlers).
    void UpdateOpt(const ConsentMap& modulesConsent, ConsentData::Status status);
    void AuthorizationReceived(AuthorizationStatus status, const std::string& idfa) override;

    const ConsentData& UserData() const { return userData; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using LawType = bundle::DerivedType<ConsentLaw, engine::core::Runtime&>;

    // Reads the consent file once, before the first processing whichever comes first.
    void LoadOnce();
    void ProcessConsent();
    void RequestGeolocation();
    void ManageConsentLaw();
    // The handler class of that name among the managed laws, or null.
    const LawType* FindManagedLaw(const std::string& handlerName) const;
    void CreateHandler(const LawType& type);
    void ForceGrant();
    void LaunchUpdateConsent(ConsentMap modulesConsent, ConsentData::Status status);
    void SaveConsent();
    void TraceLaw(const char* source);
    std::string DataPath() const;

    ConsentMap savedModulesConsent;
    ConsentData::Status savedStatus = ConsentData::Status::UNKNOWN;
    ConsentData userData;
    std::unique_ptr<ConsentLaw> applicableLaw;
    std::map<std::string, engine::core::Ref<bundle::ModuleWithConsent>> modulesList;
    std::weak_ptr<ConsentLawProtocol> protocol;
    std::vector<LawType> managedLaw;
    bool _loaded = false;
};

}  // namespace framework::sdk::consent
