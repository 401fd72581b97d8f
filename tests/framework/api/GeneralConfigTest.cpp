/*
 * Tests how the general configuration is filled and how it is bound. The first test passes a
 * visitor over the fields of a GeneralConfig and reads the values back through the interface; the
 * second runs the installer on a binder that already has the do-nothing configuration and expects
 * the installer's own record to take its place.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/api/general/GeneralConfig.h"
#include "framework/api/general/GeneralConfigInstaller.h"
#include "framework/api/general/NullGeneralConfig.h"
#include "ioc/CommandBinder.h"
#include "ioc/MediationBinder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace framework::api::general {
namespace {

// Fills fields from authored values by name, as the data loader does.
struct Authored {
    std::map<std::string, std::string> values;
    // Called with a field's name and a reference to it. A name without an authored value leaves
    // the field as it was.
    void operator()(const std::string& name, std::string& field) {
        if (auto found = values.find(name); found != values.end()) {
            field = found->second;
        }
    }
};

// All nine values differ, so a property that reads another one's field is caught.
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

namespace framework::api::general {
namespace {

// The runtime is declared first and so outlives the binders, which matters because the bound
// record belongs to a component in it.
TEST(GeneralConfigInstallerTest, BindsTheAndroidRecordWhateverThePlatform) {
    engine::core::Runtime runtime;
    auto& installer = runtime.CreateGameObject("Config").AddComponent<GeneralConfigInstaller>();
    ioc::InjectionBinder injection;
    ioc::CommandBinder commands(injection);
    ioc::MediationBinder mediation(injection);
    // Bound first on purpose: the installer has to replace an existing binding, not just fill an
    // empty place.
    injection.Bind<IGeneralConfig>().To<NullGeneralConfig>().ToSingleton();
    installer.MapDependencies(injection, mediation, commands);
    // Compares addresses, so a copy of the Android record would fail too.
    EXPECT_EQ(injection.GetInstance<IGeneralConfig>().get(), &installer.Android());
    EXPECT_TRUE(installer.BootSequenceCommands().empty());
}

}  // namespace
}  // namespace framework::api::general
