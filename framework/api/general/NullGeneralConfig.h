#pragma once

#include <string>

#include "framework/api/general/IGeneralConfig.h"

namespace framework::api::general {

// No identifiers: every value is empty, and reading one is not worth a warning.
class NullGeneralConfig final : public IGeneralConfig {
public:
    std::string FirebaseProjectId() const override { return ""; }
    std::string PrivacyPolicyURL() const override { return ""; }
    std::string RemoteConfigURI() const override { return ""; }
    std::string RemoteConfigJSON() const override { return ""; }
    std::string AppsFlyerDevKey() const override { return ""; }
    std::string AppStoreAppID() const override { return ""; }
    std::string GooglePlayAppID() const override { return ""; }
    std::string TikTokId() const override { return ""; }
    std::string StorePageURI() const override { return ""; }
};

}  // namespace framework::api::general
