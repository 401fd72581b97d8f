/*
 * Holds nine strings that a loader fills through VisitFields and callers read through the
 * IGeneralConfig getters. There are no setters, so VisitFields is the one way in, and a string it
 * has not filled is empty. The getters return copies, so a caller's string is unaffected if the
 * fields are loaded again.
 */
#pragma once

#include <string>

#include "framework/api/general/IGeneralConfig.h"

namespace framework::api::general {

// An authored set of identifiers and addresses for one platform; read-only at run time.
class GeneralConfig final : public IGeneralConfig {
public:
    std::string FirebaseProjectId() const override { return _firebaseProjectID; }
    std::string PrivacyPolicyURL() const override { return _privacyPolicyURL; }
    std::string RemoteConfigURI() const override { return _remoteConfigURI; }
    std::string RemoteConfigJSON() const override { return _remoteConfigJSON; }
    std::string AppsFlyerDevKey() const override { return _appsFlyerDevKey; }
    std::string AppStoreAppID() const override { return _appStoreAppID; }
    std::string GooglePlayAppID() const override { return _googlePlayAppID; }
    std::string TikTokId() const override { return _tikTokId; }
    std::string StorePageURI() const override { return _storePageURI; }

    // The authored fields, for the data loader.
    template <class V>
    void VisitFields(V& v) {
        // The visitor receives the field itself, not a copy, and so can write to it. This name
        // keeps the member's leading underscore, while the eight below drop it and start with a
        // capital; a change to a name must be matched in the authored data.
        v("_firebaseProjectID", _firebaseProjectID);
        v("PrivacyPolicyURL", _privacyPolicyURL);
        v("RemoteConfigURI", _remoteConfigURI);
        v("RemoteConfigJSON", _remoteConfigJSON);
        v("AppsFlyerDevKey", _appsFlyerDevKey);
        v("AppStoreAppID", _appStoreAppID);
        v("GooglePlayAppID", _googlePlayAppID);
        v("TikTokId", _tikTokId);
        v("StorePageURI", _storePageURI);
    }

private:
    // A string added here also needs a line in VisitFields, or the loader cannot reach it and it
    // stays empty.
    std::string _firebaseProjectID;
    std::string _privacyPolicyURL;
    std::string _remoteConfigURI;
    std::string _remoteConfigJSON;
    std::string _appsFlyerDevKey;
    std::string _appStoreAppID;
    std::string _googlePlayAppID;
    std::string _tikTokId;
    std::string _storePageURI;
};

}  // namespace framework::api::general
