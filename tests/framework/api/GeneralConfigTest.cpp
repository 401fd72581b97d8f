#include "framework/api/general/GeneralConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace framework::api::general {
namespace {

// Fills fields from authored values by name, as the data loader does.
struct Authored {
    std::map<std::string, std::string> values;
    void operator()(const std::string& name, std::string& field) {
        if (auto found = values.find(name); found != values.end()) {
            field = found->second;
        }
    }
};

TEST(GeneralConfigTest, EachPropertyReadsItsOwnAuthoredField) {
    GeneralConfig config;
    EXPECT_EQ(config.FirebaseProjectId(), "");
    Authored authored{{{"_firebaseProjectID", "depot-1"},
                       {"PrivacyPolicyURL", "https://example.org/privacy"},
                       {"RemoteConfigURI", "rc-uri"},
                       {"RemoteConfigJSON", "{}"},
                       {"AppsFlyerDevKey", "af"},
                       {"AppStoreAppID", "ios-id"},
                       {"GooglePlayAppID", "android-id"},
                       {"TikTokId", "tt"},
                       {"StorePageURI", "store"}}};
    config.VisitFields(authored);
    const IGeneralConfig& c = config;
    EXPECT_EQ(c.FirebaseProjectId(), "depot-1");
    EXPECT_EQ(c.PrivacyPolicyURL(), "https://example.org/privacy");
    EXPECT_EQ(c.RemoteConfigURI(), "rc-uri");
    EXPECT_EQ(c.RemoteConfigJSON(), "{}");
    EXPECT_EQ(c.AppsFlyerDevKey(), "af");
    EXPECT_EQ(c.AppStoreAppID(), "ios-id");
    EXPECT_EQ(c.GooglePlayAppID(), "android-id");
    EXPECT_EQ(c.TikTokId(), "tt");
    EXPECT_EQ(c.StorePageURI(), "store");
}

}  // namespace
}  // namespace framework::api::general
