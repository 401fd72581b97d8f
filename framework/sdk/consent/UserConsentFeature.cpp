/*
 * Takes the user from an undecided privacy law to a consent decision that reaches the modules.
 * ProcessConsent either asks for the law by geolocation or goes on to ManageConsentLaw, which
 * shows the law's popup or passes on the consents already held. Both ways lead to UpdateOpt, which
 * sends an opt-in through the tracking-authorization answer first, and then to
 * LaunchUpdateConsent, which drops missing modules, saves and announces the result. These steps
 * share userData, so modules must be registered and the law settled before the decision is
 * launched.
 */
#include "framework/sdk/consent/UserConsentFeature.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/StateReport.h"
#include "engine/core/Trace.h"
#include "framework/sdk/bundle/AttributeListFinder.h"
#include "framework/sdk/bundle/ModuleWithConsent.h"
#include "framework/sdk/bundle/ZorvLog.h"
#include "framework/sdk/bundle/ZorvSDKCore.h"
#include "framework/sdk/consent/ConsentFileManager.h"
#include "framework/sdk/consent/IDFATrackerFeature.h"
#include "framework/sdk/consent/OldVersionChecker.h"
#include "framework/sdk/geolocation/IPGeolocationRequest.h"

namespace framework::sdk::consent {

using bundle::ZorvLog;
using bundle::ZorvLogLevel;

namespace {

constexpr const char* StateSection = "consent";

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void UserConsentFeature::Awake() {
    managedLaw = bundle::AttributeListFinder::In(GetRuntime())
                     .GetAllDerivedTypes<ConsentLaw, engine::core::Runtime&>();
    if (auto* report = GetRuntime().GetSystem<engine::core::StateReport>()) {
        // The callback reads userData when it is invoked, so the report shows the state of that
        // moment. It captures this, which ties the section's life to the component's.
        report->AddSection(StateSection, [this] {
            nlohmann::ordered_json modules = nlohmann::ordered_json::object();
            for (const auto& [module, consent] : userData.modStatus) {
                modules[module] = consent;
            }
            return nlohmann::ordered_json{
                {"law", userData.applicableLaw},
                {"status", ConsentData::StatusName(userData.consentStatus)},
                {"modules", modules}};
        });
    }
}

void UserConsentFeature::OnDestroy() {
    if (auto* report = GetRuntime().GetSystem<engine::core::StateReport>()) {
        // The section's callback points at this component and must not outlive it.
        report->RemoveSection(StateSection);
    }
}

void UserConsentFeature::Start() {
    LoadOnce();
}

void UserConsentFeature::LoadOnce() {
    if (_loaded) {
        return;
    }
    // Set before the file is read, so a load that fails is not tried again by the next caller.
    _loaded = true;
    ZorvLog::Log("Start UserConsent = ManagedLaw is null ? False", ZorvLogLevel::DEBUG);
    for (const LawType& law : managedLaw) {
        ZorvLog::Log("Variable Find with ConsentLaw Type = " + law.fullName, ZorvLogLevel::DEBUG);
    }
    if (ConsentFileManager::LoadConsent(userData, DataPath()) ==
            ConsentFileManager::LoadResult::Loaded &&
        !userData.applicableLaw.empty()) {
        TraceLaw("file");
    }
}

void UserConsentFeature::InitModuleList(const std::vector<bundle::ModuleWithConsent*>& templates,
                                        bool grantFullConsent, bundle::LawBehaviour lawForTest) {
    // The starting consent for each module in templates: true after an earlier agreement or a
    // forced grant, otherwise false.
    bool flag = false;
    if (OldVersionChecker::WasGDPRCompliant(GetRuntime().GetSystem<engine::core::Prefs>())) {
        userData.applicableLaw = "GDPR";
        ZorvLog::Log("UserConsentModule initialize with full Consent", ZorvLogLevel::DEBUG);
        ForceGrant();
        flag = true;
        TraceLaw("preference");
    } else if (grantFullConsent) {
        ZorvLog::Log("UserConsentModule initialize with full Consent", ZorvLogLevel::DEBUG);
        ForceGrant();
        flag = true;
        TraceLaw("setting");
    }
    // A forced law fills in only an empty one. After either grant above, ForceGrant has set the
    // law to "NONE", so lawForTest then has no effect.
    if (lawForTest == bundle::LawBehaviour::DEFAULT || !userData.applicableLaw.empty()) {
        ZorvLog::Log("Law behaviour is DEFAULT or user already has law set", ZorvLogLevel::DEBUG);
    } else {
        userData.applicableLaw = std::string(engine::serial::EnumName(lawForTest));
        TraceLaw("setting");
    }
    for (bundle::ModuleWithConsent* module : templates) {
        if (module == nullptr) {
            ZorvLog::Log("Module is null", ZorvLogLevel::DEBUG);
            continue;
        }
        AddModule(*module);
        userData.modStatus.Set(module->Identifier(), flag);
    }
    // Must follow the loop: LaunchUpdateConsent drops the consent of a module that is not in
    // modulesList yet.
    if (!protocol.expired()) {
        ProcessConsent();
    } else {
        ZorvLog::Log(
            "Protocol not set yet. ProcessConsent will be called when SetProtocol is called",
            ZorvLogLevel::WARNING);
    }
}

void UserConsentFeature::AddModule(bundle::ModuleWithConsent& module) {
    // A second module with the same identifier replaces the first. The map holds a reference, not
    // ownership, so LaunchUpdateConsent checks that the module still exists.
    modulesList[module.Identifier()] = &module;
}

void UserConsentFeature::SetProtocol(const std::shared_ptr<ConsentLawProtocol>& pProtocol) {
    protocol = pProtocol;
    ProcessConsent();
}

void UserConsentFeature::ProcessConsent() {
    // SetProtocol may arrive before Start, and the choice below depends on what the file holds.
    LoadOnce();
    // Geolocation is needed only when no law is known and the user has not opted in. A forced
    // grant, with law "NONE" and status OPTIN, goes straight to ManageConsentLaw.
    if (userData.applicableLaw.empty() &&
        userData.consentStatus != ConsentData::Status::OPTIN) {
        RequestGeolocation();
    } else {
        ManageConsentLaw();
    }
}

void UserConsentFeature::RequestGeolocation() {
    auto& request = GetGameObject().AddComponent<geolocation::IPGeolocationRequest>();
    // Without a core on this object the endpoint stays empty, EndpointUrl rejects it, and the
    // failure callback below carries the flow on.
    if (const auto* core = GetComponent<bundle::ZorvSDKCore>()) {
        request.SetEndpoint(core->GeolocationEndpoint());
    }
    request.GeolocateUser(
        [this](const geolocation::IPLocApplicableLaw& answer) {
            ZorvLog::Log(std::string("Law detected with Geolocation : ") +
                             geolocation::IPLocApplicableLaw::Description,
                         ZorvLogLevel::INFOS);
            // The law is saved before ManageConsentLaw may open a popup, so a run that ends with
            // the popup unanswered can still leave the law in the file for the next one.
            userData.applicableLaw = answer.law;
            TraceLaw("geolocation");
            SaveConsent();
            ManageConsentLaw();
        },
        [this](const std::string&) {
            ZorvLog::Log("Can't get Geolocation from server", ZorvLogLevel::WARNING);
            // The law is still empty here, so no handler is found and UpdateOpt receives the
            // current consents and status unchanged.
            ManageConsentLaw();
        });
}

const UserConsentFeature::LawType* UserConsentFeature::FindManagedLaw(
    const std::string& handlerName) const {
    const LawType* found = nullptr;
    // An empty law gives the bare suffix "ConsentLaw", which must not match a class; the law
    // "GDPR" gives "GDPRConsentLaw". The returned pointer leads into managedLaw and holds only
    // while that vector is unchanged.
    if (handlerName != "ConsentLaw") {
        for (const LawType& law : managedLaw) {
            if (law.fullName == handlerName) {
                found = &law;
                break;
            }
        }
    }
    ZorvLog::Log("managedLaw is null ? " + TrueFalse(found == nullptr), ZorvLogLevel::DEBUG);
    if (found != nullptr) {
        ZorvLog::Log("Law " + handlerName + " is managed in Bundle", ZorvLogLevel::INFOS);
    }
    return found;
}

void UserConsentFeature::CreateHandler(const LawType& type) {
    // Assigning here destroys any earlier handler, since applicableLaw is its sole owner.
    applicableLaw = type.create(GetRuntime());
    // The callback holds a reference instead of this, so an answer that comes after the feature is
    // gone is ignored.
    engine::core::Ref<UserConsentFeature> self(this);
    applicableLaw->SetCallback([self](const ConsentMap& consents, ConsentData::Status status) {
        if (UserConsentFeature* feature = self.Get()) {
            feature->UpdateOpt(consents, status);
        }
    });
}

void UserConsentFeature::ManageConsentLaw() {
    const std::string handlerName = userData.applicableLaw + "ConsentLaw";
    const LawType* managed = FindManagedLaw(handlerName);
    // With no law to apply, the status becomes OPTIN and every module is granted. The status is
    // then no longer UNKNOWN, so the popup branch below is skipped and UpdateOpt runs at once.
    if (userData.applicableLaw == "NONE") {
        ZorvLog::Log("No Law concerned for this user", ZorvLogLevel::DEBUG);
        ForceGrant();
        userData.modStatus.SetAll(true);
    }
    // A popup needs both a handler and an undecided status. Its answer comes back through the
    // handler's callback, hence the return; a law without a handler falls through to UpdateOpt
    // with the status as it stands, even UNKNOWN.
    if (managed != nullptr && userData.consentStatus == ConsentData::Status::UNKNOWN) {
        ZorvLog::Log("ClassName: " + handlerName, ZorvLogLevel::INFOS);
        CreateHandler(*managed);
        applicableLaw->DisplayConsentPopup(userData.modStatus);
        ZorvLog::Log("User consent set to UNKNOWN", ZorvLogLevel::INFOS);
        return;
    }
    UpdateOpt(userData.modStatus, userData.consentStatus);
}

// Sets status and law together, which is enough for ProcessConsent to skip geolocation and for
// ManageConsentLaw to grant all modules.
void UserConsentFeature::ForceGrant() {
    userData.consentStatus = ConsentData::Status::OPTIN;
    userData.applicableLaw = "NONE";
}

void UserConsentFeature::UpdateOpt(const ConsentMap& modulesConsent, ConsentData::Status status) {
    auto* tracker = GetComponent<IDFATrackerFeature>();
    if (status == ConsentData::Status::OPTIN && tracker != nullptr) {
        ZorvLog::Log("[IDFA Module] IDFA Process asked, call IDFATrackerFeature",
                     ZorvLogLevel::INFOS);
        // AuthorizationReceived is not given the consents, so they are parked here. This must
        // precede EnableIDFATracking, which on this platform calls AuthorizationReceived before it
        // returns.
        savedModulesConsent = modulesConsent;
        savedStatus = ConsentData::Status::OPTIN;
        tracker->SetIDFAInternal(engine::core::Ref<IIDFAInternal>(this, *this));
        tracker->EnableIDFATracking(false);
        return;
    }
    ZorvLog::Log("[IDFA Module] IDFA Process not ask, call directly LaunchUpdateConsent",
                 ZorvLogLevel::INFOS);
    LaunchUpdateConsent(modulesConsent, status);
}

// Both arguments are ignored: the tracking answer only releases the parked decision and does not
// alter it.
void UserConsentFeature::AuthorizationReceived(AuthorizationStatus, const std::string&) {
    ZorvLog::Log("[IDFA Module] In UserConsentFeature, in AuthorizationReceived",
                 ZorvLogLevel::INFOS);
    if (auto* prefs = GetRuntime().GetSystem<engine::core::Prefs>()) {
        // The closed key is written once, after the popup was recorded as opened; later answers
        // find it at 1 and leave it.
        if (prefs->GetInt(IDFATrackerFeature::idfa_open_pref_key) == 1 &&
            prefs->GetInt(IDFATrackerFeature::idfa_closed_pref_key) == 0) {
            prefs->SetInt(IDFATrackerFeature::idfa_closed_pref_key, 1);
            prefs->Save();
            ZorvLog::Log("Set IDFA_POPUP_CLOSED to 1", ZorvLogLevel::DEBUG);
        }
    }
    LaunchUpdateConsent(savedModulesConsent, savedStatus);
}

void UserConsentFeature::LaunchUpdateConsent(ConsentMap modulesConsent,
                                             ConsentData::Status status) {
    // Removals go to a copy, because the loop is walking modulesConsent itself.
    ConsentMap updated = modulesConsent;
    bool changed = false;
    // Decisions are gathered now and delivered after the save. With consents {A: true, B: false}
    // and only A registered, updated becomes {A: true} and this list holds A alone.
    std::vector<std::pair<bundle::ModuleWithConsent*, bool>> decisions;
    for (const auto& [module, consent] : modulesConsent) {
        const auto found = modulesList.find(module);
        // A name that was never registered and a module that has since been destroyed are treated
        // alike, as removed.
        bundle::ModuleWithConsent* live = found != modulesList.end() ? found->second.Get() : nullptr;
        if (live == nullptr) {
            ZorvLog::Log("Module " + module +
                             " got removed. Need to delete it from SaveFile and userData",
                         ZorvLogLevel::DEBUG);
            updated.Remove(module);
            ZorvLog::Log("Remove " + module + " from user_data", ZorvLogLevel::DEBUG);
            changed = true;
        } else {
            ZorvLog::Log("Module " + module + " is still here. No need to delete it",
                         ZorvLogLevel::DEBUG);
            decisions.emplace_back(live, consent);
        }
    }
    if (changed) {
        ZorvLog::Log("Module list changed. Need to update UserData with updated Dictionary",
                     ZorvLogLevel::INFOS);
    } else {
        ZorvLog::Log("Module list did not changed", ZorvLogLevel::INFOS);
    }
    userData.modStatus = std::move(updated);
    userData.consentStatus = status;
    // Stored first, so the decision is on disk before any module acts on it.
    SaveConsent();
    auto* trace = GetRuntime().GetSystem<engine::core::Trace>();
    for (const auto& [module, consent] : decisions) {
        if (trace != nullptr) {
            trace->Emit("consent-module", {{"module", module->Identifier()}, {"consent", consent}});
        }
        module->ConsentUpdate(consent);
    }
    // Locking keeps the protocol alive during the call, which comes after the modules have been
    // told.
    if (auto current = protocol.lock()) {
        current->ConsentLawAccepted();
    } else {
        ZorvLog::Log("You need to use SetProtocol(ConsentLawProtocol protocol) to process consent",
                     ZorvLogLevel::WARNING);
    }
}

void UserConsentFeature::TriggerOptOutPopup() {
    if (userData.applicableLaw == "NONE") {
        return;
    }
    const LawType* managed = FindManagedLaw(userData.applicableLaw + "ConsentLaw");
    if (managed == nullptr) {
        return;
    }
    // A handler from this run's first popup is reused. None exists when the decision came from the
    // file, because ManageConsentLaw then showed no popup.
    if (!applicableLaw) {
        CreateHandler(*managed);
    }
    applicableLaw->DisplayOptOutPopup(userData.modStatus);
}

void UserConsentFeature::SaveConsent() {
    std::string error;
    // The failure is logged but not passed back, so callers go on with the decision in memory. The
    // trace event below marks successful saves only.
    if (!ConsentFileManager::SaveConsent(userData, DataPath(), error)) {
        ZorvLog::Log("Can't save the consent file: " + error, ZorvLogLevel::ERROR);
        return;
    }
    if (auto* trace = GetRuntime().GetSystem<engine::core::Trace>()) {
        trace->Emit("consent-saved",
                    {{"law", userData.applicableLaw},
                     {"status", ConsentData::StatusName(userData.consentStatus)}});
    }
}

// The source names the step that settled the law: "file", "preference", "setting" or
// "geolocation".
void UserConsentFeature::TraceLaw(const char* source) {
    if (auto* trace = GetRuntime().GetSystem<engine::core::Trace>()) {
        trace->Emit("consent-law", {{"law", userData.applicableLaw}, {"source", source}});
    }
}

std::string UserConsentFeature::DataPath() const {
    const auto* application = GetRuntime().GetSystem<engine::core::Application>();
    return application != nullptr ? application->PersistentDataPath() : std::string();
}

}  // namespace framework::sdk::consent
