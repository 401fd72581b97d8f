/*
 * Offers nine strings through getters alone, so code that needs an identifier does not depend on
 * how the values are stored or loaded.
 */
#pragma once

#include <string>

namespace framework::api::general {

// The application's identifiers and addresses for the outside services.
class IGeneralConfig {
public:
    virtual ~IGeneralConfig() = default;

    // Returning by value lets an implementation answer with a literal as well as with a stored
    // field.
    virtual std::string FirebaseProjectId() const = 0;
    virtual std::string PrivacyPolicyURL() const = 0;
    virtual std::string RemoteConfigURI() const = 0;
    virtual std::string RemoteConfigJSON() const = 0;
    virtual std::string AppsFlyerDevKey() const = 0;
    virtual std::string AppStoreAppID() const = 0;
    virtual std::string GooglePlayAppID() const = 0;
    virtual std::string TikTokId() const = 0;
    virtual std::string StorePageURI() const = 0;
};

}  // namespace framework::api::general
