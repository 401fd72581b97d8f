// Every operation of every do-nothing class: the exact line it writes (or that it writes none)
// and the neutral answer it gives.

#include <gtest/gtest.h>

#include <functional>
#include <locale>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/api/acquisition/NullAcquisition.h"
#include "framework/api/addressables/NullAddressablesService.h"
#include "framework/api/advertising/NullAdvertisingAdapter.h"
#include "framework/api/advertising/NullAdvertisingParameters.h"
#include "framework/api/advertising/NullAdvertisingService.h"
#include "framework/api/analyse/NullAnalyseService.h"
#include "framework/api/analytics/NullAnalyticsAdapter.h"
#include "framework/api/analytics/NullAnalyticsService.h"
#include "framework/api/camera/NullCameraManager.h"
#include "framework/api/cheats/NullCheatService.h"
#include "framework/api/cheats/NullCheatView.h"
#include "framework/api/consent/NullUserConsent.h"
#include "framework/api/firebase/NullUserProperties.h"
#include "framework/api/firebase/NullUtilitiesCallback.h"
#include "framework/api/general/NullGeneralConfig.h"
#include "framework/api/iap/NullIAPService.h"
#include "framework/api/iap/NullShopCatalog.h"
#include "framework/api/localization/NullLanguageService.h"
#include "framework/api/localization/NullLocalization.h"
#include "framework/api/notifications/NullNotification.h"
#include "framework/api/notifications/NullNotificationConfig.h"
#include "framework/api/notifications/NullNotificationManager.h"
#include "framework/api/offline/NullOfflineRewardService.h"
#include "framework/api/providers/NullEventsProvider.h"
#include "framework/api/providers/NullFrameRoutineProvider.h"
#include "framework/api/rate/NullRateService.h"
#include "framework/api/remoteconfig/NullRemoteConfig.h"
#include "framework/api/remoteconfig/NullRemoteConfigService.h"
#include "framework/api/sdkbundle/NullAcquisition.h"
#include "framework/api/sound/NullSoundOperationsService.h"
#include "framework/api/storage/NullCloudStorageAdapter.h"
#include "framework/api/storage/NullCloudStorageService.h"
#include "framework/api/tutorial/NullTutorialComponentsService.h"
#include "framework/api/tutorial/NullTutorialService.h"
#include "framework/api/tutorial/NullTutorialUtilitiesService.h"
#include "framework/api/vibration/NullVibrationService.h"
#include "framework/api/windows/NullWindowManagerService.h"
#include "framework/api/windows/NullWindowService.h"
#include "framework/api/windows/NullWindowsModel.h"
#include "framework/api/windows/NullWindowsTutorialModel.h"
#include "framework/windows/WindowLayers.h"
#include "tests/framework/api/FrameworkTypeNames.h"

namespace framework::api {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// An operation and the one line it must write, if any.
struct Case {
    // Pushed onto the failure trace by RunCases, so a broken expectation inside the shared loop
    // can be tied to one operation. Nothing is matched against it, so a label may also describe a
    // situation, such as "Fetch without callback".
    std::string name;
    // Holds the call together with its own checks on the answer. The lambdas capture the test's
    // objects by reference, so those objects must still be alive when RunCases invokes this, which
    // is later than the moment the row is written.
    std::function<void()> call;
    // Compared as the whole start of the line, so it is written without a namespace. An empty
    // value is a strict demand for silence, not a way to skip the log check.
    std::string warns;  // the class named in the line; empty for none
    // The default lets nearly all rows leave this value out; the row for
    // NullRemoteConfig.UpdateStoragePath passes Info instead. It is not looked at when warns is
    // empty.
    LogLevel level = LogLevel::Warning;
};

// Runs the rows in the order given and judges each one's log output separately. The objects under
// test are shared between rows, so state set by an earlier row is still there for later ones; some
// rows rely on this, so take care when reordering them.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built inside the loop and before the call, so each row is judged only on the lines its
        // own call writes. A single capture for the whole loop would make the count of one fail
        // from the second warning row on.
        LogCapture capture;
        c.call();
        // Lines() holds entries of whatever level, so a silent operation fails here even if it
        // writes mere information.
        if (c.warns.empty()) {
            EXPECT_TRUE(capture.Lines().empty());
        } else {
            // Must be an ASSERT, because the next two checks index element 0. On failure it leaves
            // RunCases, so the remaining rows do not run. An ASSERT inside a row's lambda leaves
            // just that lambda, and the log check here still follows.
            ASSERT_EQ(capture.Lines().size(), 1u);
            EXPECT_EQ(capture.Lines()[0].level, c.level);
            // The whole text is compared: for warns "NullRateService" the line must read
            // "NullRateService is null class", with nothing before or after it.
            EXPECT_EQ(capture.Lines()[0].text, c.warns + " is null class");
        }
    }
}

// Holds no members, so tests share no objects and each builds its own. Type names are registered
// once, before the first test of the suite, because they are process-wide set-up and not part of
// any one case.
class NullServicesTest : public ::testing::Test {
protected:
    // Full names registered or not, the line carries the short name.
    static void SetUpTestSuite() { test::RegisterFrameworkTypeNames(); }
};

// Appends the same rows for whichever interface is given as Service, so a service and its adapter
// are held to identical behaviour. The lambdas run after this function has returned: they may use
// ads, which refers to an object owned by the test, but a local variable of this function captured
// the same way would dangle.
template <class Service>
void AddAdvertisingCases(std::vector<Case>& cases, Service& ads, const std::string& name) {
    using advertising::AdBannerPosition;
    // Inserting at the end keeps the rows added earlier, which lets one vector collect several
    // classes. The name is copied into each row as label and expected class, so it need not
    // outlive this call.
    cases.insert(
        cases.end(),
        {
            {name + ".IsInterstitialReady", [&] { EXPECT_FALSE(ads.IsInterstitialReady(0)); },
             name},
            {name + ".IsRewardedVideoReady", [&] { EXPECT_FALSE(ads.IsRewardedVideoReady(1)); },
             name},
            {name + ".ShowInterstitial", [&] { ads.ShowInterstitial(0); }, name},
            {name + ".ShowRewardedVideo", [&] { ads.ShowRewardedVideo("shop", {}, 0); }, name},
            {name + ".CreateBanner", [&] { ads.CreateBanner(AdBannerPosition::Bottom, 0); }, name},
            {name + ".RemoveBanner", [&] { ads.RemoveBanner(0); }, name},
        });
}

// These operations return nothing, so the single warning is all there is to check. The event aimed
// at "Facebook" must produce the same one line as the others: naming a target does not add a line
// or suppress it.
template <class Service>
void AddAnalyticsCases(std::vector<Case>& cases, Service& analytics, const std::string& name) {
    cases.insert(
        cases.end(),
        {
            {name + ".TrackEvent", [&] { analytics.TrackEvent("e", {}, "Facebook"); }, name},
            {name + ".TrackLevelAchieved", [&] { analytics.TrackLevelAchieved(3); }, name},
            {name + ".TrackUnitUnlocked", [&] { analytics.TrackUnitUnlocked(1); }, name},
            {name + ".TrackBonusDisplayed", [&] { analytics.TrackBonusDisplayed("b"); }, name},
            {name + ".TrackBonusClicked", [&] { analytics.TrackBonusClicked("b"); }, name},
        });
}

// Every handle is answered before the call returns, with an empty result.
template <class Storage>
void AddStorageCases(std::vector<Case>& cases, Storage& storage, const std::string& name) {
    // Each row with a handle counts its calls in a local variable and reads the count straight
    // after the operation returns. That proves both that the answer is synchronous and that it is
    // given once. The row without a handle checks that an empty one is tolerated and the warning
    // still written.
    cases.insert(
        cases.end(),
        {
            {name + ".GetFileAsync",
             [&] {
                 // The handle captures this local by reference, which works only because the
                 // answer arrives before the lambda ends. An implementation that answered later
                 // would leave the count at 0 here and then write through a dead reference.
                 int calls = 0;
                 storage.GetFileAsync("gs://a", "/tmp/a", [&] { ++calls; });
                 EXPECT_EQ(calls, 1);
             },
             name},
            {name + ".GetFileAsync without handle",
             [&] { storage.GetFileAsync("gs://a", "/tmp/a", {}); }, name},
            {name + ".GetBytesAsync",
             [&] {
                 int calls = 0;
                 // "No data" is told by an empty vector, so the handle needs no separate failure
                 // path to learn that nothing was read.
                 storage.GetBytesAsync("gs://a", [&](const std::vector<std::byte>& bytes) {
                     ++calls;
                     EXPECT_TRUE(bytes.empty());
                 });
                 EXPECT_EQ(calls, 1);
             },
             name},
            {name + ".GetDownloadUrlAsync",
             [&] {
                 int calls = 0;
                 // Here "no result" is an optional without a value, not an empty string; a caller
                 // that tests for an empty URL would not recognise it.
                 storage.GetDownloadUrlAsync("gs://a", [&](const std::optional<std::string>& url) {
                     ++calls;
                     EXPECT_FALSE(url.has_value());
                 });
                 EXPECT_EQ(calls, 1);
             },
             name},
            {name + ".GetStreamAsync",
             [&] {
                 int calls = 0;
                 // The stream is handed over by unique_ptr, so the handle owns what it receives.
                 // It gets null here, which means a handle must test the pointer before reading
                 // from it.
                 storage.GetStreamAsync("gs://a", [&](std::unique_ptr<std::istream> stream) {
                     ++calls;
                     EXPECT_EQ(stream, nullptr);
                 });
                 EXPECT_EQ(calls, 1);
             },
             name},
            {name + ".UriIsFullPath", [&] { EXPECT_FALSE(storage.UriIsFullPath("gs://a/b")); },
             name},
        });
}

// Puts each service and its adapter through the same rows, with the class name as the only
// difference. This catches a twin that logs under the other's name, for example an adapter that
// reports itself as the service.
TEST_F(NullServicesTest, AdvertisingAnalyticsAndStorageTwins) {
    advertising::NullAdvertisingService adsService;
    advertising::NullAdvertisingAdapter adsAdapter;
    analytics::NullAnalyticsService analyticsService;
    analytics::NullAnalyticsAdapter analyticsAdapter;
    storage::NullCloudStorageService storageService;
    storage::NullCloudStorageAdapter storageAdapter;
    std::vector<Case> cases;
    // The interface is named explicitly; deduction would pick the concrete class instead. With the
    // interface as Service, overloads and default arguments are those a real caller sees.
    AddAdvertisingCases<advertising::IAdvertising>(cases, adsService, "NullAdvertisingService");
    AddAdvertisingCases<advertising::IAdvertisingAdapter>(cases, adsAdapter,
                                                          "NullAdvertisingAdapter");
    AddAnalyticsCases<analytics::IAnalyticsService>(cases, analyticsService,
                                                    "NullAnalyticsService");
    AddAnalyticsCases<analytics::IAnalyticsAdapter>(cases, analyticsAdapter,
                                                    "NullAnalyticsAdapter");
    AddStorageCases<storage::ICloudStorageService>(cases, storageService,
                                                   "NullCloudStorageService");
    AddStorageCases<storage::ICloudStorageAdapter>(cases, storageAdapter,
                                                   "NullCloudStorageAdapter");
    // Comes last because the rows refer to the six objects above. Two classes each give 6
    // advertising, 5 analytics and 6 storage rows, so 34 rows run here.
    RunCases(cases);
}

// Covers classes with few operations each. Two different classes are called NullAcquisition, in
// the acquisition and sdkbundle namespaces; as the log line carries the short name, both expect
// the same text and only the row labels tell them apart.
TEST_F(NullServicesTest, SdkServices) {
    advertising::NullAdvertisingParameters parameters;
    acquisition::NullAcquisition acquisition;
    sdkbundle::NullAcquisition bundleAcquisition;
    analyse::NullAnalyseService analyse;
    firebase::NullUserProperties userProperties;
    firebase::NullUtilitiesCallback utilities;
    consent::NullUserConsent consent;
    rate::NullRateService rate;
    general::NullGeneralConfig config;
    const std::string A = "NullAnalyseService";
    // The braced list becomes a temporary vector that lives until RunCases returns, so the lambdas
    // never outlast the objects declared above.
    RunCases({
        {"NullAdvertisingParameters.DelegateList",
         [&] { EXPECT_TRUE(parameters.DelegateList().empty()); }, ""},
        {"NullAcquisition.TrackEvent",
         [&] {
             acquisition.TrackEvent("e", {{"k", "v"}});
         },
         "NullAcquisition"},
        {"SDKBundle NullAcquisition one parameter",
         [&] { bundleAcquisition.AcquisitionTrackEvent("e", "k", "v"); }, "NullAcquisition"},
        {"SDKBundle NullAcquisition map",
         [&] {
             // Same method name as the row before, but the parameters come as a map holding one
             // pair. Both overloads must write exactly one line, so one may not log and then
             // forward to the other if that logs too.
             bundleAcquisition.AcquisitionTrackEvent("e", {{"k", "v"}});
         },
         "NullAcquisition"},
        {A + ".AppLaunched", [&] { analyse.AppLaunched(); }, A},
        {A + ".CrashTest", [&] { analyse.CrashTest(); }, A},
        {A + ".BreadcrumbMessage", [&] { analyse.BreadcrumbMessage("b"); }, A},
        {A + ".LogMessage",
         [&] { analyse.LogMessage("m", analyse::LogMessageType::WARNING, {}, true); }, A},
        {A + ".StartTimer", [&] { analyse.StartTimer("t"); }, A},
        {A + ".StopTimer", [&] { analyse.StopTimer("t"); }, A},
        {A + ".Login", [&] { analyse.Login("u", false); }, A},
        {A + ".SetSessionProperties", [&] { analyse.SetSessionProperties("p", "v", true); }, A},
        {A + ".LogNullDebug", [&] { analyse.LogNullDebug(); }, A},
        {"NullUserProperties.SetUserProperties",
         [&] { userProperties.SetUserProperties("k", "v"); }, "NullUserProperties"},
        {"NullUtilitiesCallback.FirebaseID", [&] { EXPECT_EQ(utilities.FirebaseID(), ""); }, ""},
        {"NullUserConsent.Initialize", [&] { consent.Initialize(); }, "NullUserConsent"},
        {"NullRateService.ShowRatePopup", [&] { rate.ShowRatePopup(); }, "NullRateService"},
        {"NullGeneralConfig values",
         [&] {
             // Read through a const reference to the interface, which shows that the values are
             // available to code that holds the configuration as read-only.
             const general::IGeneralConfig& c = config;
             // The list needs all nine getters to yield one common type, and it stays alive for
             // the whole loop, so binding each element by reference is valid. No getter may log,
             // since the row expects silence.
             for (const std::string& value :
                  {c.FirebaseProjectId(), c.PrivacyPolicyURL(), c.RemoteConfigURI(),
                   c.RemoteConfigJSON(), c.AppsFlyerDevKey(), c.AppStoreAppID(),
                   c.GooglePlayAppID(), c.TikTokId(), c.StorePageURI()}) {
                 EXPECT_EQ(value, "");
             }
         },
         ""},
    });
}

// The rows for the offline and vibration objects depend on order: a setter runs first, and later
// rows then show whether it had a lasting effect.
TEST_F(NullServicesTest, LocalisationOfflineRewardAndVibration) {
    localization::NullLanguageService language;
    localization::NullLocalization localization;
    offline::NullOfflineRewardService offline;
    vibration::NullVibrationService vibration;
    const std::string L = "NullLanguageService";
    const std::string O = "NullOfflineRewardService";
    const std::string V = "NullVibrationService";
    RunCases({
        {L + ".SetLanguage", [&] { language.SetLanguage("English"); }, L},
        {L + ".SetLanguageByCode", [&] { language.SetLanguageByCode("en"); }, L},
        {L + ".GetAllLanguages", [&] { EXPECT_TRUE(language.GetAllLanguages().empty()); }, L},
        {L + ".GetAllLanguagesCode", [&] { EXPECT_TRUE(language.GetAllLanguagesCode().empty()); },
         L},
        {L + ".GetCurrentLanguage", [&] { EXPECT_EQ(language.GetCurrentLanguage(), ""); }, L},
        {L + ".GetCurrentLanguageCode", [&] { EXPECT_EQ(language.GetCurrentLanguageCode(), ""); },
         L},
        {L + ".GetCurrentLanguageRegion",
         [&] { EXPECT_EQ(language.GetCurrentLanguageRegion(), ""); }, L},
        {L + ".GetCurrentLanguageRegionCode",
         [&] { EXPECT_EQ(language.GetCurrentLanguageRegionCode(), ""); }, L},
        {L + ".GetCurrentLanguageCulture",
         [&] {
             // Works out the expected culture at run time, because it depends on the machine. The
             // classic locale, whose name is "C", is the fallback and has to be set before the
             // attempt below, so that a throw leaves it in place.
             std::string device = std::locale::classic().name();
             try {
                 // An empty name asks for the locale preferred by the environment, and the
                 // constructor throws runtime_error when the system does not know it. With a known
                 // setting, device becomes that locale's name; with an unknown one it stays "C".
                 // The service must arrive at the same name and must not let the exception out.
                 device = std::locale("").name();
             } catch (const std::runtime_error&) {
             }
             EXPECT_EQ(language.GetCurrentLanguageCulture().name(), device);
         },
         L},
        {L + ".GetCurrentOSLanguage", [&] { EXPECT_EQ(language.GetCurrentOSLanguage(), ""); }, L},
        {"NullLocalization.TryGetTranslation",
         [&] {
             // Starts with a visible value so that clearing it can be observed. If the call
             // returned false and left the output alone, the string would still read "stale" and
             // the check would fail.
             std::string translation = "stale";
             EXPECT_FALSE(localization.TryGetTranslation("term", translation));
             EXPECT_EQ(translation, "");
         },
         "NullLocalization"},
        {"NullLocalization.GetTranslation",
         [&] { EXPECT_EQ(localization.GetTranslation("term"), ""); }, "NullLocalization"},
        {O + ".SetTimeData",
         [&] {
             // Passes 10 and 20 purely to have values that differ from the defaults. The next row
             // reads the records again, so it would expose an implementation that stored them.
             offline.SetTimeData({10, 20}, offline::OfflineType::Quit);
         },
         O},
        {O + ".time records keep their defaults",
         [&] {
             // Runs after SetTimeData(10, 20, Quit) on the same object, yet still expects 300 and
             // 7200. So the setter warns and discards its input, while reading the records writes
             // no line.
             EXPECT_EQ(offline.QuitTimeData().MinTime, 300);
             EXPECT_EQ(offline.QuitTimeData().MaxTime, 7200);
             EXPECT_EQ(offline.HideTimeData().MinTime, 300);
             EXPECT_EQ(offline.HideTimeData().MaxTime, 7200);
             // Quit and hide must be two separate records even though their values are equal; with
             // one shared object, a change to either would show up in both.
             EXPECT_NE(&offline.QuitTimeData(), &offline.HideTimeData());
         },
         ""},
        {O + ".GetOfflineTimeInSeconds", [&] { EXPECT_EQ(offline.GetOfflineTimeInSeconds(), 0); },
         O},
        {O + ".GetOfflineTimeConverted", [&] { EXPECT_EQ(offline.GetOfflineTimeConverted(), ""); },
         O},
        {O + ".IsRewardCollected", [&] { EXPECT_FALSE(offline.IsRewardCollected()); }, ""},
        {O + ".CollectReward", [&] { offline.CollectReward(); }, O},
        {O + ".ResetReward", [&] { offline.ResetReward(); }, O},
        {V + ".IsOn stores silently",
         [&] {
             // The flag is real state: it starts false and keeps what it is given, without a line.
             // It remains true for the rows below, so the triggers are exercised with vibration
             // switched on and still do nothing but warn.
             EXPECT_FALSE(vibration.IsOn());
             vibration.IsOn(true);
             EXPECT_TRUE(vibration.IsOn());
         },
         ""},
        {V + ".TriggerSelection", [&] { vibration.TriggerSelection(); }, V},
        {V + ".TriggerSuccess", [&] { vibration.TriggerSuccess(); }, V},
        {V + ".TriggerWarning", [&] { vibration.TriggerWarning(); }, V},
        {V + ".TriggerFailure", [&] { vibration.TriggerFailure(); }, V},
        {V + ".TriggerLightImpact", [&] { vibration.TriggerLightImpact(); }, V},
        {V + ".TriggerMediumImpact", [&] { vibration.TriggerMediumImpact(); }, V},
        {V + ".TriggerHeavyImpact", [&] { vibration.TriggerHeavyImpact(); }, V},
        {V + ".TriggerRigidImpact", [&] { vibration.TriggerRigidImpact(); }, V},
        {V + ".TriggerSoftImpact", [&] { vibration.TriggerSoftImpact(); }, V},
        {V + ".TriggerTransientHaptic", [&] { vibration.TriggerTransientHaptic(0.5f, 0.5f); }, V},
        {V + ".StopAllHaptics", [&] { vibration.StopAllHaptics(); }, V},
        {V + ".StopContinuousHaptic", [&] { vibration.StopContinuousHaptic(); }, V},
    });
}

// Separates plain settings, which are stored silently, from operations of the service, which warn.
// The typed reads must give the default value of the requested type: 0 for int, 0.0f for float, an
// empty string for std::string.
TEST_F(NullServicesTest, RemoteConfiguration) {
    remoteconfig::NullRemoteConfig config;
    remoteconfig::NullRemoteConfigService service;
    // The service is used through its interface, so typed calls such as Get<int> and
    // GetStorage<float> are resolved there, as they are for ordinary callers.
    remoteconfig::IRemoteConfigService& values = service;
    const std::string S = "NullRemoteConfigService";
    RunCases({
        {"NullRemoteConfig settings",
         [&] {
             // These are the values before anything is set. LoadLocalData is the one flag that
             // starts true; the other flags start false, the lists and the path are empty and the
             // delay is 0.
             EXPECT_EQ(config.DelayTime(), 0);
             EXPECT_FALSE(config.SkipNetworkReachability());
             EXPECT_TRUE(config.LoadLocalData());
             EXPECT_TRUE(config.StorageFolderPaths().empty());
             EXPECT_TRUE(config.PreloadStorageConfigsList().empty());
             EXPECT_FALSE(config.UseVersionAsPath());
             EXPECT_EQ(config.CurrentStoragePath(), "");
             EXPECT_FALSE(config.IgnoreVersioning());
             // These two settings can be written as well as read. Storing them is silent, unlike
             // UpdateStoragePath in the next row, which writes a line.
             config.CurrentStoragePath("configs/v2");
             config.IgnoreVersioning(true);
             EXPECT_EQ(config.CurrentStoragePath(), "configs/v2");
             EXPECT_TRUE(config.IgnoreVersioning());
         },
         ""},
        // Information, not a warning.
        {"NullRemoteConfig.UpdateStoragePath", [&] { config.UpdateStoragePath("p"); },
         "NullRemoteConfig", LogLevel::Info},
        {S + ".SetDefault", [&] { values.SetDefault("k", 3, true); }, S},
        {S + ".Fetch answers false before returning",
         [&] {
             // Collects the answers instead of keeping the last one, so a single comparison covers
             // value and number of calls. The expected vector has one element, false; no answer
             // gives an empty vector and a repeated one gives two elements, and both fail.
             std::vector<bool> answers;
             values.Fetch([&](bool fetched) { answers.push_back(fetched); });
             EXPECT_EQ(answers, std::vector<bool>{false});
         },
         S},
        {S + ".Fetch without callback", [&] { values.Fetch({}); }, S},
        {S + ".Fetched", [&] { EXPECT_FALSE(values.Fetched()); }, ""},
        {S + ".Get", [&] { EXPECT_EQ(values.Get<int>("k"), 0); }, S},
        {S + ".Get string", [&] { EXPECT_EQ(values.Get<std::string>("k"), ""); }, S},
        {S + ".TryGet",
         [&] {
             // A non-default start value makes the overwrite visible: 7 must become 0, not stay 7.
             // Callers therefore cannot pre-load their own fallback into the output and expect it
             // to survive a failed lookup.
             int value = 7;
             EXPECT_FALSE(values.TryGet("k", value));
             EXPECT_EQ(value, 0);
         },
         S},
        {S + ".TryGetCached",
         [&] {
             // The cached lookup follows the same rule as TryGet, shown with a string: false is
             // returned and "stale" is replaced by an empty string.
             std::string value = "stale";
             EXPECT_FALSE(values.TryGetCached("k", value));
             EXPECT_EQ(value, "");
         },
         S},
        {S + ".GetStorage",
         [&] {
             // As with Fetch, a vector checks count and value together. Exactly one 0.0f must have
             // arrived by the time GetStorage returns.
             std::vector<float> received;
             values.GetStorage<float>("k", [&](const float& value) { received.push_back(value); });
             EXPECT_EQ(received, std::vector<float>{0.0f});
         },
         S},
        {S + ".GetStorage without handle", [&] { values.GetStorage<int>("k", {}); }, S},
    });
}

TEST_F(NullServicesTest, ShopNotificationsAndSound) {
    iap::NullIAPService iapService;
    iap::NullShopCatalog catalog;
    notifications::NullNotificationConfig notificationConfig;
    notifications::NullNotificationManager notifications;
    const std::string I = "NullIAPService";
    const std::string C = "NullShopCatalog";
    const std::string N = "NullNotificationManager";
    // Taken before the rows are built, so it can serve as a lower bound for the delivery time
    // checked in the GetLastNotification row.
    const auto now = std::chrono::system_clock::now();
    RunCases({
        {I + " state",
         [&] {
             // The event objects exist from the start, so subscribing code can use them without a
             // null check even though nothing is ever sold. Getting them, like reading or changing
             // the flags below, writes no line.
             EXPECT_NE(iapService.ProcessingEvent(), nullptr);
             EXPECT_NE(iapService.PurchaseStateEvent(), nullptr);
             EXPECT_EQ(iapService.RestoreType(), iap::RestoreType::None);
             EXPECT_FALSE(iapService.IgnoreStoreData());
             EXPECT_FALSE(iapService.ShowAds());
             iapService.IgnoreStoreData(true);
             iapService.ShowAds(true);
             EXPECT_TRUE(iapService.IgnoreStoreData());
             EXPECT_TRUE(iapService.ShowAds());
         },
         ""},
        {I + ".Restore", [&] { iapService.Restore(); }, I},
        {I + ".Purchase", [&] { iapService.Purchase("gems"); }, I},
        {I + ".HasProductInCatalog", [&] { EXPECT_FALSE(iapService.HasProductInCatalog("gems")); },
         I},
        {I + ".GetProduct", [&] { EXPECT_EQ(iapService.GetProduct("gems"), nullptr); }, I},
        {C + " state",
         [&] {
             EXPECT_EQ(catalog.PendingEventKey(), "");
             EXPECT_EQ(catalog.FailEventKey(), "");
             EXPECT_EQ(catalog.SuccessEventKey(), "");
             EXPECT_TRUE(catalog.PendingItems().empty());
             EXPECT_TRUE(catalog.Items().empty());
             ASSERT_NE(catalog.ShopItemEvent(), nullptr);
             // Uses a new event object and then compares pointers, which proves that the setter
             // swaps in the object it was given rather than merging it into the old one.
             auto event = std::make_shared<iap::ShopItemEvent>();
             catalog.ShopItemEvent(event);
             EXPECT_EQ(catalog.ShopItemEvent(), event);
         },
         ""},
        {C + ".IsPending", [&] { EXPECT_FALSE(catalog.IsPending("gems")); }, C},
        {C + ".GetProductList", [&] { EXPECT_TRUE(catalog.GetProductList().empty()); }, C},
        {C + ".Merge", [&] { catalog.Merge({nullptr}); }, C},
        {C + ".AddPendingConfirmation",
         [&] {
             // The confirmation action must not run: the method answers false and drops it. This
             // differs from the storage handles and camera callbacks, which are called at once, so
             // code waiting on this action will never hear back.
             bool ran = false;
             EXPECT_FALSE(catalog.AddPendingConfirmation(nullptr, [&] { ran = true; }));
             EXPECT_FALSE(ran);
         },
         C},
        {C + ".UpdateProduct",
         [&] { catalog.UpdateProduct(nullptr, iap::PurchaseFailureReason::UserCancelled); }, C},
        {C + ".ForceUpdate",
         [&] { catalog.ForceUpdate("gems", iap::PurchaseFailureReason::Unknown); }, C},
        {C + ".GetShopItem", [&] { EXPECT_EQ(catalog.GetShopItem("gems"), nullptr); }, C},
        {C + ".SetExtendedSettings", [&] { catalog.SetExtendedSettings({{"gems"}}); }, C},
        {C + ".MergeRemoteProducts",
         [&] { EXPECT_TRUE(catalog.MergeRemoteProducts({iap::ProductItem{}}).empty()); }, C},
        {"NullNotificationConfig",
         [&] {
             using Duration = notifications::INotificationConfig::Duration;
             // All values start empty, zero or false. The lines further down then change the three
             // parser settings and read them back, so these are kept while the remaining ones stay
             // at their defaults.
             EXPECT_TRUE(notificationConfig.AndroidNotificationChannels().empty());
             EXPECT_EQ(notificationConfig.MinimumNotificationTime(), Duration::zero());
             EXPECT_EQ(notificationConfig.UpdateNotificationsTime(), 0);
             EXPECT_FALSE(notificationConfig.IsTimeParserEnabled());
             EXPECT_EQ(notificationConfig.StartTimeParser(), Duration::zero());
             EXPECT_EQ(notificationConfig.EndTimeParser(), Duration::zero());
             notificationConfig.IsTimeParserEnabled(true);
             notificationConfig.StartTimeParser(std::chrono::hours(9));
             notificationConfig.EndTimeParser(std::chrono::hours(21));
             EXPECT_TRUE(notificationConfig.IsTimeParserEnabled());
             // The comparison is between durations, not bare numbers, so it holds whatever tick
             // unit Duration uses, as long as it stores 9 hours exactly.
             EXPECT_EQ(notificationConfig.StartTimeParser(), std::chrono::hours(9));
             EXPECT_EQ(notificationConfig.EndTimeParser(), std::chrono::hours(21));
         },
         ""},
        {N + ".PendingNotifications",
         [&] { EXPECT_TRUE(notifications.PendingNotifications().empty()); }, ""},
        {N + ".CreateNotification",
         [&] {
             // The manager hands out a usable record, not null, so callers can fill in a title or
             // time unconditionally. Just one line is allowed, so building the record must itself
             // be silent.
             auto notification = notifications.CreateNotification();
             ASSERT_NE(notification, nullptr);
             EXPECT_NE(dynamic_cast<notifications::NullNotification*>(notification.get()), nullptr);
         },
         N},
        {N + ".ScheduleNotification",
         [&] {
             // The record is accepted with a warning and not kept: the pending list is still empty
             // straight afterwards.
             notifications.ScheduleNotification(
                 std::make_shared<notifications::NullNotification>());
             EXPECT_TRUE(notifications.PendingNotifications().empty());
         },
         N},
        {N + ".CancelNotification", [&] { notifications.CancelNotification(1); }, N},
        {N + ".CancelAllNotifications", [&] { notifications.CancelAllNotifications(); }, N},
        {N + ".DismissNotification", [&] { notifications.DismissNotification(1); }, N},
        {N + ".DismissAllNotifications", [&] { notifications.DismissAllNotifications(); }, N},
        {N + ".GetLastNotification",
         [&] {
             // Answers with a record even though nothing was ever delivered. The checks go from
             // pointer to optional to value, and the first two are ASSERTs because the following
             // line dereferences what they test.
             auto last = notifications.GetLastNotification();
             ASSERT_NE(last, nullptr);
             ASSERT_TRUE(last->DeliveryTime().has_value());
             // Bounds the time from below only: the record must not be older than the start of
             // this test. A fixed or zero time point would fail.
             EXPECT_GE(*last->DeliveryTime(), now);
         },
         N},
    });
}

// A single record is a plain data holder: what is written comes back, and no operation logs. This
// is the opposite of the manager, which warns and keeps nothing.
TEST_F(NullServicesTest, NotificationRecordStoresWhatItIsGiven) {
    const auto before = std::chrono::system_clock::now();
    notifications::NullNotification record;
    // Created after the record, so it observes the getters and setters below but not the
    // constructor.
    LogCapture capture;
    EXPECT_FALSE(record.Id().has_value());
    EXPECT_FALSE(record.BadgeNumber().has_value());
    EXPECT_EQ(record.Title(), "");
    EXPECT_FALSE(record.ShouldAutoCancel());
    EXPECT_FALSE(record.Scheduled());
    ASSERT_TRUE(record.DeliveryTime().has_value());
    // A new record's delivery time is the moment it was built. As that cannot be tested for
    // equality, it is bracketed: no earlier than the reading taken before construction and no
    // later than one taken now.
    EXPECT_GE(*record.DeliveryTime(), before);
    EXPECT_LE(*record.DeliveryTime(), std::chrono::system_clock::now());

    record.Id(4);
    record.Title("Buses are waiting");
    record.Body("b");
    record.Subtitle("s");
    record.Data("d");
    record.Group("g");
    record.BadgeNumber(2);
    record.ShouldAutoCancel(true);
    record.SmallIcon("small");
    record.LargeIcon("large");
    // Passing nullopt clears the time that the constructor filled in, which proves that "no
    // delivery time" can be expressed and is not turned back into the current time.
    record.DeliveryTime(std::nullopt);
    // Comparing an optional with a number is true only when it holds a value and that value is
    // equal, so this also proves that the id is now present.
    EXPECT_EQ(record.Id(), 4);
    EXPECT_EQ(record.Title(), "Buses are waiting");
    EXPECT_EQ(record.Body(), "b");
    EXPECT_EQ(record.Subtitle(), "s");
    EXPECT_EQ(record.Data(), "d");
    EXPECT_EQ(record.Group(), "g");
    EXPECT_EQ(record.BadgeNumber(), 2);
    EXPECT_TRUE(record.ShouldAutoCancel());
    EXPECT_EQ(record.SmallIcon(), "small");
    EXPECT_EQ(record.LargeIcon(), "large");
    EXPECT_FALSE(record.DeliveryTime().has_value());
    EXPECT_TRUE(capture.Lines().empty());
}

// A small enum of the test's own, needed because the sound calls accept enum values wrapped by
// SoundEnumValue::Of as well as integers and null.
enum class Track { Theme = 1 };

// Every sound operation warns; the play operations answer a new source each time.
TEST_F(NullServicesTest, AddressablesHoldNothing) {
    addressables::NullAddressablesService addressables;
    RunCases({{"NullAddressablesService state",
               [&] {
                   // The list and the three counters describe an empty store, and reading them is
                   // silent, so code that polls these values does not fill the log.
                   EXPECT_TRUE(addressables.LoadedAssets().empty());
                   EXPECT_EQ(addressables.LoadedAssetsCount(), 0);
                   EXPECT_EQ(addressables.LoadingAssetsCount(), 0);
                   EXPECT_EQ(addressables.InstantiatedAssetsCount(), 0);
               },
               ""}});
}

// Calls the overloads with an enum value, an integer and null, since each form is a separate entry
// point that has to warn by itself. They are split into two lists because play calls return a
// source that needs further checks.
TEST_F(NullServicesTest, SoundPlaysNothingButAlwaysAnswersASource) {
    using Source = sound::ISoundOperationsService::AudioSource;
    sound::NullSoundOperationsService service;
    // Calls go through the interface, so the compiler chooses among the overloads declared there
    // and not among those visible in the concrete class.
    sound::ISoundOperationsService& s = service;
    const auto t = sound::SoundEnumValue::Of(Track::Theme);
    const sound::ISoundOperationsService::TransformRef anchor;
    // Fourteen calls: two for PlayMusic, three each for crossfade and fade-in, four for PlaySound
    // and two for PlaySoundLoop. Null as a sound is ordinary input here and must still give a
    // source.
    const std::vector<std::function<Source()>> plays{
        [&] { return s.PlayMusic(t); },
        [&] { return s.PlayMusic(nullptr); },
        [&] { return s.CrossfadeMusic(t, 1.0f); },
        [&] { return s.CrossfadeMusic(2, 1.0f); },
        [&] { return s.CrossfadeMusic(nullptr, 1.0f); },
        [&] { return s.FadeMusicIn(t, 1.0f, true); },
        [&] { return s.FadeMusicIn(2, 1.0f, false); },
        [&] { return s.FadeMusicIn(nullptr, 1.0f, true); },
        [&] { return s.PlaySound(t, anchor); },
        [&] { return s.PlaySound(t, engine::math::Vector3(1, 2, 3)); },
        [&] { return s.PlaySound(3); },
        [&] { return s.PlaySound(nullptr); },
        [&] { return s.PlaySoundLoop(3); },
        [&] { return s.PlaySoundLoop(nullptr); },
    };
    // The literal's type picks the overload: 0.5f selects the floating-point volume and 50 the
    // integer one, just as 1.5f and 44100 do for the playback position. Changing a literal's type
    // would quietly test the same overload twice.
    const std::vector<std::function<void()>> others{
        [&] { s.PauseMusic(); },
        [&] { s.StopMusic(); },
        [&] { s.SetMusicPlaybackPosition(1.5f); },
        [&] { s.SetMusicPlaybackPosition(44100); },
        [&] { s.StopAllSounds(); },
        [&] { s.StopSoundLoopAll(true); },
        [&] { s.StopSound(t, anchor); },
        [&] { s.StopSound(3, anchor); },
        [&] { s.StopSound(nullptr, anchor); },
        [&] { s.StopSoundLoop(t, true); },
        [&] { s.StopSoundLoop(t, anchor, false); },
        [&] { s.StopSoundLoop(3, true, anchor); },
        [&] { s.StopSoundLoop(nullptr, true, anchor); },
        [&] { s.StopMusic(t); },
        [&] { s.StopMusic(2); },
        [&] { s.StopMusic(nullptr); },
        [&] { s.SetMasterVolume(0.5f); },
        [&] { s.SetMasterVolume(50); },
        [&] { s.SetMasterChannelMute(true); },
        [&] { s.SetSoundVolume(0.5f); },
        [&] { s.SetSoundVolume(50); },
        [&] { s.SetSoundChannelMute(true); },
        [&] { s.SetMusicVolume(0.5f); },
        [&] { s.SetMusicVolume(50); },
        [&] { s.SetMusicChannelMute(true); },
        [&] { s.ApplyVolumeGlobal(); },
        [&] { s.ApplySoundVolume(); },
        [&] { s.ApplyMusicVolume(); },
    };
    // 14 play calls and 28 others. The number ties the lists to the log checks at the end; when a
    // row is added or removed, this count and the two expectations below have to change with it.
    ASSERT_EQ(plays.size() + others.size(), 42u);

    LogCapture capture;
    for (const auto& play : plays) {
        // A source that plays nothing, safe to drive without checking.
        Source source = play();
        // Done while the capture is active, so driving the source must be silent too: one line
        // from SetVolume or Play would push the total above 42. Even after Play, the source
        // reports neither attached nor playing.
        source.SetVolume(0.5f);
        source.Play();
        EXPECT_FALSE(source.IsAttached());
        EXPECT_FALSE(source.IsPlaying());
    }
    for (const auto& other : others) {
        other();
    }
    // First the warnings are compared as 42 identical texts, then all lines are counted. The
    // second check adds that nothing was written at another level, which the first would not
    // notice.
    EXPECT_EQ(capture.Texts(LogLevel::Warning),
              std::vector<std::string>(42, "NullSoundOperationsService is null class"));
    EXPECT_EQ(capture.Lines().size(), 42u);
}

// Mixes classes that answer callbacks at once with classes that only report emptiness. Lookups use
// an arbitrary type as key, because no view is ever registered and the answer must be the same for
// whatever key.
TEST_F(NullServicesTest, CameraCheatsTutorialsAndProviders) {
    camera::NullCameraManager cameraManager;
    cheats::NullCheatService cheatService;
    cheats::NullCheatView cheatView;
    tutorial::NullTutorialService tutorials;
    tutorial::NullTutorialComponentsService components;
    tutorial::NullTutorialUtilitiesService utilities;
    // Starting a routine gives a handle that tests false, so callers can tell that nothing is
    // running. Stopping handle 3, which this provider did not give out, only warns.
    providers::NullFrameRoutineProvider routines;
    const std::string M = "NullCameraManager";
    const std::string T = "NullTutorialService";
    const std::string TC = "NullTutorialComponentsService";
    const std::string TU = "NullTutorialUtilitiesService";
    const std::string R = "NullFrameRoutineProvider";
    const std::type_index anyView(typeid(int));
    // Calls each callback once and counts.
    int completions = 0;
    // Shared by the three camera rows that take a callback. Since it counts in one variable
    // outside them, each of those rows sets the count to 0 first; otherwise the second would read
    // 2.
    auto complete = [&] { ++completions; };
    RunCases({
        {M + " state",
         [&] {
             EXPECT_EQ(cameraManager.Camera(), nullptr);
             EXPECT_FALSE(cameraManager.IsCameraLocked());
         },
         ""},
        {M + ".Focus calls back at once",
         [&] {
             completions = 0;
             cameraManager.Focus({1, 0, 2}, 30, true, complete);
             // Checked directly after the call: completion is reported before Focus returns, with
             // no frame or movement in between. Game flow that waits for the camera can therefore
             // continue without one.
             EXPECT_EQ(completions, 1);
         },
         M},
        {M + ".Focus without callback", [&] { cameraManager.Focus({}, 30, false, {}); }, M},
        {M + ".UnfocusAndRestore calls back at once",
         [&] {
             completions = 0;
             cameraManager.UnfocusAndRestore(complete);
             EXPECT_EQ(completions, 1);
         },
         M},
        {M + ".SetCameraLockState",
         [&] {
             // The request to lock warns and is forgotten, so the state read back is still
             // unlocked. Code must not assume that a lock it asked for is in force.
             cameraManager.SetCameraLockState(true);
             EXPECT_FALSE(cameraManager.IsCameraLocked());
         },
         M},
        {M + ".TrackPosition", [&] { cameraManager.TrackPosition({}, 40); }, M},
        {M + ".StopTrackPosition", [&] { cameraManager.StopTrackPosition(); }, M},
        {M + ".StopTrackPositionAndRestore calls back at once",
         [&] {
             completions = 0;
             cameraManager.StopTrackPositionAndRestore(complete);
             EXPECT_EQ(completions, 1);
         },
         M},
        {"NullCheatService state is a plain flag",
         [&] {
             EXPECT_FALSE(cheatService.ShowOnStart());
             bool changed = false;
             // A listener can be added, but setting the flag to true does not call it, so changed
             // stays false while ShowOnStart reads true. Both steps are silent.
             cheatService.AddOnShowOnStartChangedListener([&] { changed = true; });
             cheatService.ShowOnStart(true);
             EXPECT_TRUE(cheatService.ShowOnStart());
             EXPECT_FALSE(changed);
             EXPECT_TRUE(cheatService.CheatsRegister().empty());
             EXPECT_TRUE(cheatService.CheatGroupsRegister().empty());
             EXPECT_TRUE(cheatService.QuickAccessRegister().empty());
         },
         ""},
        {"NullCheatService.RegisterCheats",
         [&] { EXPECT_TRUE(cheatService.RegisterCheats("GameContext").empty()); },
         "NullCheatService"},
        {"NullCheatService.UnregisterCheats absent key",
         [&] { EXPECT_TRUE(cheatService.UnregisterCheats(std::nullopt).empty()); },
         "NullCheatService"},
        {"NullCheatView.DisplayCheats", [&] { cheatView.DisplayCheats({}); }, "NullCheatView"},
        {"NullCheatView.HideCheats", [&] { cheatView.HideCheats({}); }, "NullCheatView"},
        {T + " state",
         [&] {
             // Before and after the operations below, no tutorial is current: the id is empty,
             // nothing runs and the queue length is 0. Reading this state is silent, whereas
             // IsRunningAny and IsTutorialDone warn.
             EXPECT_EQ(tutorials.CurrentTutorialId(), "");
             EXPECT_FALSE(tutorials.IsRunning());
             EXPECT_EQ(tutorials.TutorialQueueLength(), 0);
         },
         ""},
        {T + ".InitializeTutorials", [&] { tutorials.InitializeTutorials(); }, T},
        {T + ".TryStartTutorial", [&] { tutorials.TryStartTutorial("intro", true); }, T},
        {T + ".IsRunningAny", [&] { EXPECT_FALSE(tutorials.IsRunningAny({"intro"})); }, T},
        {T + ".IsTutorialDone", [&] { EXPECT_FALSE(tutorials.IsTutorialDone("intro")); }, T},
        {TC + ".SetParentTransform", [&] { components.SetParentTransform({}); }, TC},
        {TC + ".TryGetComponent",
         [&] {
             // A default reference is null. The lookup must return false and the reference must
             // still be null afterwards, so a caller that ignores the return value sees no view
             // either.
             engine::core::Ref<tutorial::BaseTutorialView> view;
             EXPECT_FALSE(components.TryGetComponent(anyView, view));
             EXPECT_EQ(view, nullptr);
         },
         TC},
        {TC + ".HideAllComponents", [&] { components.HideAllComponents(); }, TC},
        {TU + ".AddComponent", [&] { utilities.AddComponent({}); }, TU},
        {TU + ".RemoveComponent", [&] { utilities.RemoveComponent(anyView); }, TU},
        {TU + ".TryGetComponent",
         [&] {
             engine::core::Ref<tutorial::BaseTutorialUtilityView> view;
             EXPECT_FALSE(utilities.TryGetComponent(anyView, view));
             EXPECT_EQ(view, nullptr);
         },
         TU},
        {TU + ".GetComponent", [&] { EXPECT_EQ(utilities.GetComponent(anyView), nullptr); }, TU},
        {R + ".StartRoutine gives no handle",
         [&] { EXPECT_FALSE(routines.StartRoutine(engine::core::Routine())); }, R},
        {R + ".StopRoutine", [&] { routines.StopRoutine(engine::core::RoutineHandle{3}); }, R},
        {R + ".StopAllRoutines", [&] { routines.StopAllRoutines(); }, R},
    });
}

// Checks single and plural forms of the window queries side by side. They differ in how they say
// "nothing": false, null or 0 for one key, an empty collection for several.
TEST_F(NullServicesTest, Windows) {
    using framework::windows::WindowLayers;
    // A game's layer, which the window contracts only pass around.
    constexpr WindowLayers gameLayer{3};
    windows::NullWindowService windowService;
    windows::NullWindowsModel model;
    windows::NullWindowManagerService managers;
    windows::NullWindowsTutorialModel tutorialModel;
    const std::string W = "NullWindowsModel";
    const std::string G = "NullWindowManagerService";
    const std::string TM = "NullWindowsTutorialModel";
    // An arbitrary type used as a window key, since nothing is registered. Wrapping it as
    // std::vector{popup} makes a one-element vector and so selects the overload for several
    // windows.
    const std::type_index popup(typeid(int));
    RunCases({
        {"NullWindowService.Initialize", [&] { windowService.Initialize(); }, "NullWindowService"},
        {W + ".IsInitialized", [&] { EXPECT_FALSE(model.IsInitialized()); }, ""},
        {W + ".Initialize",
         [&] {
             // Initialising does not make the model initialised: the flag stays false afterwards.
             // Code that waits for it to turn true would wait for good with this class.
             model.Initialize();
             EXPECT_FALSE(model.IsInitialized());
         },
         W},
        {W + ".GetWindowRegisterKeys", [&] { EXPECT_TRUE(model.GetWindowRegisterKeys().empty()); },
         W},
        {W + ".IsWindowOpened", [&] { EXPECT_FALSE(model.IsWindowOpened(popup)); }, W},
        {W + ".IsWindowOpened of several",
         [&] { EXPECT_TRUE(model.IsWindowOpened(std::vector{popup}).empty()); }, W},
        {W + ".TryGetOpenWindows",
         [&] {
             windows::IWindowsModel::WindowRef window;
             EXPECT_FALSE(model.TryGetOpenWindows(gameLayer, window));
             EXPECT_EQ(window, nullptr);
         },
         W},
        {W + ".GetOpenWindows", [&] { EXPECT_EQ(model.GetOpenWindows(gameLayer), nullptr); }, W},
        {W + ".GetOpenWindows of several is an empty map",
         [&] {
             // Asking for several layers gives an optional that does hold a map, and the map is
             // empty. The ASSERT comes first because the next line dereferences the optional;
             // callers can likewise tell an empty answer from no answer.
             auto open = model.GetOpenWindows(std::vector{WindowLayers::All});
             ASSERT_TRUE(open.has_value());
             EXPECT_TRUE(open->empty());
         },
         W},
        {W + ".GetOpenWindowsCount",
         [&] { EXPECT_EQ(model.GetOpenWindowsCount(WindowLayers::All), 0); }, W},
        {W + ".GetOpenWindowsCount of several",
         [&] { EXPECT_TRUE(model.GetOpenWindowsCount(std::vector{gameLayer}).empty()); }, W},
        {W + ".IsWindowUnique", [&] { EXPECT_FALSE(model.IsWindowUnique(gameLayer, nullptr)); }, W},
        {W + ".RegisterWindowOpen", [&] { model.RegisterWindowOpen({}, gameLayer); }, W},
        {W + ".RegisterWindowClosed", [&] { model.RegisterWindowClosed({}, gameLayer); }, W},
        {G + ".RegisterWindowManager", [&] { managers.RegisterWindowManager({}); }, G},
        {G + ".RemoveWindowManager", [&] { managers.RemoveWindowManager({}); }, G},
        {G + ".TryGetWindowManager",
         [&] {
             // Follows the usual lookup rule, false and a null output. It comes after
             // RegisterWindowManager and RemoveWindowManager, which were given empty references
             // and kept nothing.
             windows::IWindowManagerService::ManagerRef manager;
             EXPECT_FALSE(managers.TryGetWindowManager(gameLayer, manager));
             EXPECT_EQ(manager, nullptr);
         },
         G},
        {TM + ".WindowsBlocked",
         [&] {
             // Blocking is requested and then read back as not blocked, so the request is dropped
             // after the warning. Reading the state adds no second line, which is why this row can
             // hold both calls and still expect one.
             tutorialModel.WindowsBlocked(true);
             EXPECT_FALSE(tutorialModel.IsWindowsBlocked());
         },
         TM},
        {TM + ".IsWindowsBlocked", [&] { EXPECT_FALSE(tutorialModel.IsWindowsBlocked()); }, ""},
        {TM + ".IsBlocked", [&] { EXPECT_FALSE(tutorialModel.IsBlocked(popup)); }, TM},
        {TM + ".UnlockWindows", [&] { tutorialModel.UnlockWindows({popup}); }, TM},
        {TM + ".BlockWindows", [&] { tutorialModel.BlockWindows({popup}); }, TM},
        {TM + ".BlockAll", [&] { tutorialModel.BlockAll(); }, TM},
    });
}

}  // namespace
}  // namespace framework::api
