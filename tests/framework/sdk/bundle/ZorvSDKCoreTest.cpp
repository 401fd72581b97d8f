/*
 * Tests the core that ties the SDK together: it creates the modules, sorts them into their slots,
 * registers them for consent and forwards the game's calls through an interpreter. Ad reports
 * travel the other way, from the ads module through the interpreter to an analytics event and the
 * game's callback. Some tests load a complete core from a scene. Others leave parts out on
 * purpose, with a core that never wakes or an interpreter without an ads module, to check what is
 * logged and returned then.
 */
#include "framework/sdk/bundle/ZorvSDKCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/sdk/acquisition/AcquisitionModule.h"
#include "framework/sdk/ads/AdsMediationModule.h"
#include "framework/sdk/analytics/AnalyticsModule.h"
#include "framework/sdk/bundle/IBundlePublicCallback.h"
#include "framework/sdk/bundle/ModuleInterpreter.h"
#include "framework/sdk/consent/IDFATrackerFeature.h"
#include "ioc/TypeName.h"
#include "tests/framework/sdk/SdkFixture.h"

namespace framework::sdk::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// A module that is none of the three main ones.
class ExtraModule final : public bundle::ModuleTemplate {
public:
    // The identifier is the key under which sorting files an optional module, so two instances in
    // one test need different ones.
    explicit ExtraModule(std::string id = "Extra") { SetIdentifier(std::move(id)); }
};

// Writes down what the game hears of the ads.
struct RecordingCallback final : bundle::IBundlePublicCallback {
    // Holds the reports in the order they arrive, with the ad format added where the method
    // receives one. "displayed RV" is FullscreenAdDisplayed called with AdFormat::RV, while
    // banners have methods of their own and need no format.
    std::vector<std::string> calls;
    void FullscreenAdDisplayed(ads::AdFormat type) override {
        calls.push_back("displayed " + std::string(engine::serial::EnumName(type)));
    }
    void BannerDisplayed() override { calls.push_back("banner displayed"); }
    void FullscreenAdClosed(ads::AdFormat type) override {
        calls.push_back("closed " + std::string(engine::serial::EnumName(type)));
    }
    void BannerRemoved() override { calls.push_back("banner removed"); }
    void BannerFailedToDisplay() override { calls.push_back("banner failed"); }
    void InterstitialStatusChanged(bool) override { calls.push_back("inter status"); }
    void RewardedVideoStatusChanged(bool) override { calls.push_back("rv status"); }
};

class ZorvSDKCoreTest : public SdkFixture {};

TEST_F(ZorvSDKCoreTest, StartUpMakesTheModulesInOrderAndHandsTheConsentModulesToTheManager) {
    Build();
    // Starts before the core is loaded, because the start-up lines themselves are compared at the
    // end.
    LogCapture log;
    bundle::ZorvSDKCore& core = LoadCore(R"("forceGrantConsent": false)");
    std::vector<std::string> children;
    // The children stand in the order in which the core created them, and each object is named
    // after the full type name of its module.
    for (engine::core::Transform* child : core.GetTransform().Children()) {
        children.push_back(child->GetGameObject().GetName());
    }
    EXPECT_EQ(children, (std::vector<std::string>{"ZorvSDK.AnalyticsModule.AnalyticsModule",
                                                  "ZorvSDK.AdsMediationModule.AdsMediationModule",
                                                  "ZorvSDK.AcquisitionModule.AcquisitionModule"}));
    // The core and its modules outlive scene loads.
    EXPECT_EQ(&core.GetGameObject().GetScene(), &runtime->GetPersistentScene());
    // The tracking and consent features sit on the core's own object, not on a child like the
    // modules.
    EXPECT_NE(core.GetComponent<consent::IDFATrackerFeature>(), nullptr);
    const auto* consent = core.GetComponent<consent::UserConsentFeature>();
    ASSERT_NE(consent, nullptr);
    std::vector<std::string> modules;
    // The entries come in registration order, which matches the order of the children and is not
    // alphabetical. With forced consent off, all three start as false.
    for (const auto& [module, value] : consent->UserData().modStatus) {
        modules.push_back(module + (value ? " true" : " false"));
    }
    EXPECT_EQ(modules, (std::vector<std::string>{"Analytics false", "AdsMediationModule false",
                                                 "Acquisition false"}));
    EXPECT_TRUE(core.OptionalModules().empty());
    // The whole list is compared, so one more Info line during start-up would fail the test. The 3
    // is the number of modules registered for consent.
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{"[ZorvLog - INFOS] Core initialisation",
                                        "[ZorvLog - INFOS] ModuleInterpreter initialization",
                                        "[ZorvLog - INFOS] Number of ConsentModule ? 3"}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[ZorvLog - WARNING] No ads mediation SDK detected"));
}

TEST_F(ZorvSDKCoreTest, ASecondCoreDestroysItsOwnObjectAndTheFirstStaysLive) {
    Build();
    bundle::ZorvSDKCore& first = LoadCore(R"("forceGrantConsent": true)");
    engine::core::GameObject& second = runtime->CreateGameObject("SecondCore");
    second.AddComponent<bundle::ZorvSDKCore>();
    // The frame gives the second core time to notice the first and its object time to be
    // destroyed. Only then can the lookup by name below come back empty.
    Frames(1);
    EXPECT_EQ(bundle::ZorvSDKCore::Instance(), &first);
    EXPECT_EQ(runtime->GetActiveScene().Find("SecondCore"), nullptr);
}

TEST_F(ZorvSDKCoreTest, WithoutTheInterpreterEveryOperationLogsItsErrorAndQueriesAnswerFalse) {
    Build();
    // A core that never woke: no interpreter, no consent manager.
    engine::core::GameObject& object = runtime->CreateGameObject("Dormant");
    // The object has to be inactive before the component is added, as adding it to an active
    // object would wake the core and create what this test needs to be absent.
    object.SetActive(false);
    auto& core = object.AddComponent<bundle::ZorvSDKCore>();
    LogCapture log;
    EXPECT_FALSE(core.IsInterstitialReady("unit"));
    EXPECT_FALSE(core.IsRewardedVideoReady("unit"));
    // The two queries answer false without logging. This is checked before the operations below,
    // which do log.
    EXPECT_TRUE(log.Lines().empty());
    core.AcquisitionTrackEvent("e", {});
    core.ShowInterstitial("unit");
    core.ShowRewardedVideo("p", {}, "unit");
    core.CreateBanner(ads::BannerPosition::TOP, "unit");
    core.RemoveBanner("unit");
    core.AddRewardDelegate("p", {});
    core.AnalyticsTrackEvent("e", {}, "");
    // This call and TriggerOptOut depend on the consent feature rather than the interpreter, so
    // their errors name a different missing part.
    core.SetProtocol(protocol);
    core.TriggerOptOut();
    core.SetBundleCallback(nullptr);
    // Ten calls give ten errors, compared word for word including the spelling. CreateBanner
    // reports itself as ShowBanner, so searching the log for the method's name would not find it.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "[ZorvLog - ERROR] Can't TrackEvent with acquisition : ModuleInterpretor is null",
                  "[ZorvLog - ERROR] Can't ShowInterstitial : ModuleInterpretor is null",
                  "[ZorvLog - ERROR] Can't ShowRewardedVideo : ModuleInterpretor is null",
                  "[ZorvLog - ERROR] Can't ShowBanner : ModuleInterpretor is null",
                  "[ZorvLog - ERROR] Can't RemoveBanner : ModuleInterpretor is null",
                  "[ZorvLog - ERROR] Can't AddRewardDelegate : ModuleInterpretor is null",
                  "[ZorvLog - ERROR] Can't TrackEvent : ModuleInterpretor is null",
                  "[ZorvLog - ERROR] Can't SetProtocol : UserConsentFeature is null",
                  "[ZorvLog - ERROR] Can't OptOut : UserConsentFeature is null",
                  "[ZorvLog - ERROR] Can't SetBundleCallback : Module Interpreter is null"}));
}

TEST_F(ZorvSDKCoreTest, SortingFillsTheMainSlotsAndStopsOnceAllThreeAreFound) {
    Build();
    bundle::ZorvLog::level = bundle::ZorvLogLevel::DEBUG;
    engine::core::GameObject& holder = runtime->CreateGameObject("Modules");
    // Keeps the modules from waking when they are added. Sorting is a static function that works
    // on the pointers it is given and needs no running module.
    holder.SetActive(false);
    auto& analytics = holder.AddComponent<analytics::AnalyticsModule>();
    auto& extra = holder.AddComponent<ExtraModule>();
    auto& ads = holder.AddComponent<ads::AdsMediationModule>();
    auto& acquisition = holder.AddComponent<acquisition::AcquisitionModule>();
    // Comes after the third main module in the list below. Sorting has stopped by then, so this
    // one is neither filed as optional nor logged.
    auto& late = holder.AddComponent<ExtraModule>("Late");
    LogCapture log;
    const auto sorted =
        bundle::ZorvSDKCore::SortModules({&analytics, &extra, &ads, &acquisition, &late});
    EXPECT_EQ(sorted.analytics, &analytics);
    EXPECT_EQ(sorted.adsMediation, &ads);
    EXPECT_EQ(sorted.acquisition, &acquisition);
    // Only "Extra" is filed, as it stands between the analytics and ads modules. An optional
    // module has to come before the last main module to be picked up.
    ASSERT_EQ(sorted.optionalModules.size(), 1u);
    EXPECT_EQ(sorted.optionalModules.at("Extra"), &extra);
    // The second line names the game object first and the module's type in brackets. Both lines
    // appear once, which confirms that "Late" was not looked at.
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  "[ZorvLog - DEBUG] Optional module = Extra",
                  "[ZorvLog - DEBUG] Module class = Modules (" +
                      ioc::TypeName(typeid(ExtraModule)) + ")"}));
}

TEST_F(ZorvSDKCoreTest, AdReportsSendTheirAnalyticsEventFirstThenReachTheGame) {
    Build();
    // Consent is forced on so that the analytics network runs; otherwise the module would drop the
    // events this test reads from the outbox.
    bundle::ZorvSDKCore& core = LoadCore(R"("forceGrantConsent": true)");
    core.SetProtocol(protocol);
    auto* ads = core.GetComponentInChildren<ads::AdsMediationModule>();
    ASSERT_NE(ads, nullptr);
    RecordingCallback game;
    LogCapture log;
    // Closed before the game set its callback: a warning, and no analytics event.
    ads->AdClosed(ads::AdFormat::INTER);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[ZorvLog - WARNING] Can't call IBundlePublicCallback : use "
                        "SetBundleCallbacks() to get ads callbacks"));
    EXPECT_FALSE(log.Contains("Tracking event"));

    // The callback is passed as a plain pointer and stays owned by the test, so it has to live as
    // long as ads are reported.
    core.SetBundleCallback(&game);
    ads->AdDisplayed(ads::AdFormat::RV, "shop");
    ads->AdDisplayed(ads::AdFormat::INTER, "ignored");
    ads->AdDisplayed(ads::AdFormat::BANNER, "");
    // Closing a banner reaches the game as "banner removed" but sends no analytics event, so four
    // reports give four callbacks and three events.
    ads->AdClosed(ads::AdFormat::BANNER);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"displayed RV", "displayed INTER",
                                                    "banner displayed", "banner removed"}));
    std::vector<Json> events;
    for (const Json& line : JsonLines(folder / "data/sdk-outbox.jsonl")) {
        // The outbox also holds the calls that started the network, so app events are picked out
        // by name before they are counted.
        if (line["call"] == "LogAppEvent") {
            events.push_back(line["args"]);
        }
    }
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["logEvent"], "ad_rewarded_shown");
    EXPECT_EQ(events[0]["parameters"], (Json{{"placement", "shop"}}));
    EXPECT_EQ(events[1]["logEvent"], "ad_interstitial_shown");
    // The interstitial was reported with the placement "ignored", yet its event has no parameters.
    // Only the rewarded video passes its placement on.
    EXPECT_EQ(events[1]["parameters"], Json::object());
    EXPECT_EQ(events[2]["logEvent"], "ad_banner_shown");
}

TEST_F(ZorvSDKCoreTest, WithoutAnAdsModuleTheInterpreterSaysSoWithThePrefix) {
    Build();
    engine::core::GameObject& holder = runtime->CreateGameObject("Modules");
    auto& analytics = holder.AddComponent<analytics::AnalyticsModule>();
    auto& acquisition = holder.AddComponent<acquisition::AcquisitionModule>();
    LogCapture log;
    // The interpreter is built by hand with the ads module missing. The argument order is ads,
    // acquisition, analytics, which differs from the order in which the core creates the modules.
    bundle::ModuleInterpreter interpreter(nullptr, &acquisition, &analytics);
    interpreter.ShowInterstitial("unit");
    EXPECT_FALSE(interpreter.IsInterstitialReady("unit"));
    // Two calls were made but one error is expected: showing an ad logs the missing module, while
    // asking whether one is ready just answers false.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "[ZorvLog - ERROR] Can't ShowIntersitital : Ads Mediation Module is null"}));
}

}  // namespace
}  // namespace framework::sdk::test
