/*
 * Runs one attribution SDK wrapper behind a consent gate. Awake creates the wrapper without
 * starting it, ConsentUpdate stores each decision and starts the wrapper or opts it out, and
 * TrackEvent forwards events while consent holds. The wrapper may be null for the whole run when
 * no class is registered, so the paths that start it or send events check for that.
 */
#include "framework/sdk/acquisition/AcquisitionModule.h"

#include "framework/sdk/bundle/AttributeListFinder.h"
#include "framework/sdk/bundle/ZorvLog.h"
#include "framework/sdk/bundle/ZorvSDKCore.h"

namespace framework::sdk::acquisition {

using bundle::ZorvLog;
using bundle::ZorvLogLevel;

namespace {

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AcquisitionModule::Awake() {
    SetIdentifier("Acquisition");
    // The runtime named here is the constructor argument passed to create below.
    const auto& types = bundle::AttributeListFinder::In(GetRuntime())
                            .GetAllDerivedTypes<AcquisitionSDK, engine::core::Runtime&>();
    if (types.empty()) {
        ZorvLog::Log("No acquisition SDK detected", ZorvLogLevel::WARNING);
        return;
    }
    ZorvLog::Log("At least one acquisition SDK detected and number of acquisition = " +
                     std::to_string(types.size()),
                 ZorvLogLevel::DEBUG);
    ZorvLog::Log("Found " + types.front().fullName + ", instantiating it", ZorvLogLevel::DEBUG);
    acquisitionSDK = types.front().create(GetRuntime());
}

// The decision is stored first because TryInitialize reads it back. With a wrapper present, the
// decisions true, false, true lead to InitSDK, then OptOutSDK, then no wrapper call at all.
void AcquisitionModule::ConsentUpdate(bool status) {
    SetConsentStatut(status);
    ZorvLog::Log("Acquisition Module : Consent is " + TrueFalse(status) +
                     " before SDK Initialisation",
                 ZorvLogLevel::INFOS);
    if (!isInit) {
        TryInitialize();
    } else if (!status) {
        // No null check is needed: isInit becomes true only after Initialize has found a wrapper.
        acquisitionSDK->OptOutSDK();
    }
}

void AcquisitionModule::TryInitialize() {
    ZorvLog::Log("Try Initialize Acquisition SDK : Consent Status = " + TrueFalse(ConsentStatut()),
                 ZorvLogLevel::DEBUG);
    if (!ConsentStatut()) {
        ZorvLog::Log("Acquisition SDK not initialize because module does not have consent",
                     ZorvLogLevel::WARNING);
        return;
    }
    Initialize();
}

void AcquisitionModule::Initialize() {
    // isInit stays false on this path, so the next consent update tries again.
    if (!acquisitionSDK) {
        ZorvLog::Log("Acquisition Module initialization failed : AcquisitionSDK is null",
                     ZorvLogLevel::WARNING);
        return;
    }
    // The identifier holder is handed over before InitSDK so that it is available during start-up;
    // without a core the wrapper receives null.
    acquisitionSDK->SetIDHolder(core ? core->IDHolder() : nullptr);
    acquisitionSDK->InitSDK();
    isInit = true;
    ZorvLog::Log("Acquisition Module is initialized", ZorvLogLevel::INFOS);
}

// Events that arrive without a wrapper or without consent are dropped with a warning, not queued
// for later.
void AcquisitionModule::TrackEvent(const std::string& event_name,
                                   const std::map<std::string, std::string>& paramater) {
    if (!acquisitionSDK) {
        ZorvLog::Log("Acquisition Module Tracking failed : AcquisitionSDK is null",
                     ZorvLogLevel::WARNING);
        return;
    }
    if (!ConsentStatut()) {
        ZorvLog::Log("Event not tracked because module does not have consent.",
                     ZorvLogLevel::WARNING);
        return;
    }
    acquisitionSDK->TrackEvent(event_name, paramater);
}

}  // namespace framework::sdk::acquisition
