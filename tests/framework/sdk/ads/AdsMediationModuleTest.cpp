/*
 * Tests the ads module against a recording mediation unit, and the delayer that spaces out ad
 * requests. The unit is registered by type and made by the framework, so it reports through a
 * static pointer to the fixture's list instead of being handed to the test. Registration has to
 * come before the module is created, which Module() takes care of. Calls that reach the unit show
 * up in that list, and calls the module stops itself show up in the log. The delayer test needs no
 * module: it runs on a plain behaviour and measures game time.
 */
#include "framework/sdk/ads/AdsMediationModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/sdk/ads/DelayRequester.h"
#include "framework/sdk/bundle/AttributeListFinder.h"
#include "tests/framework/sdk/SdkFixture.h"

namespace framework::sdk::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// A mediation unit that writes down what it is asked; it has a banner only where told.
class RecordingUnit final : public ads::AdsMediationUnit {
public:
    // Static because the test has no hold on the instance the framework creates. The overrides
    // write through it without a null check, so it must point to a list for as long as a unit can
    // be called.
    static std::vector<std::string>* calls;
    // Stays false in these tests, so the module sees no banner to remove.
    bool banner = false;

    // The base class gets the host and the callbacks first, then the consent value the unit was
    // started with is recorded.
    void Initialize(engine::core::Behaviour& host, ads::IAdsMediationCallbacks& pCallbacks,
                    bool consentStatus) override {
        AdsMediationUnit::Initialize(host, pCallbacks, consentStatus);
        calls->push_back(std::string("Initialize ") + (consentStatus ? "true" : "false"));
    }
    void UpdateUserConsent(bool consent) override {
        calls->push_back(std::string("UpdateUserConsent ") + (consent ? "true" : "false"));
    }
    void DisplayInterstitial(const std::string& adUnit) override {
        calls->push_back("DisplayInterstitial " + adUnit);
    }
    void DisplayRewardedVideo(const std::string& placement, const std::string& adUnit) override {
        calls->push_back("DisplayRewardedVideo " + placement + " " + adUnit);
    }
    void DisplayBanner(ads::BannerPosition, const std::string& adUnit) override {
        calls->push_back("DisplayBanner " + adUnit);
    }
    void RemoveBanner(const std::string& adUnit) override {
        calls->push_back("RemoveBanner " + adUnit);
    }
    bool IsInterstitialReady(const std::string&) override { return true; }
    bool IsRewardedVideoReady(const std::string&) override { return true; }
    bool IsBannerCreated(const std::string&) override { return banner; }
};
std::vector<std::string>* RecordingUnit::calls = nullptr;

// Runs the delayer's waits.
class Host final : public engine::core::Behaviour {};

class AdsMediationModuleTest : public SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        // Set before the test body runs, and so before a module can create a unit that writes to
        // the list.
        RecordingUnit::calls = &calls;
    }
    void TearDown() override {
        // The fixture is torn down first, so a unit called during that step still has a list to
        // write to. The pointer is cleared after that, before the list itself goes away with the
        // test object.
        SdkFixture::TearDown();
        RecordingUnit::calls = nullptr;
    }
    // An ads module on a fresh runtime, with the recording unit among the classes or not.
    ads::AdsMediationModule& Module(bool withUnit) {
        // The order matters: the runtime must exist to be given the registration, and the unit
        // must be registered before the module is added and looks for one. The single frame then
        // lets the module finish starting before a test uses it.
        Build();
        if (withUnit) {
            runtime->GetSystem<bundle::AttributeListFinder>()
                ->Register<ads::AdsMediationUnit, RecordingUnit>("Test.RecordingUnit");
        }
        auto& module =
            runtime->CreateGameObject("Ads").AddComponent<ads::AdsMediationModule>();
        Frames(1);
        return module;
    }

    // GoogleTest makes a new fixture object for each test, so the list starts empty every time.
    std::vector<std::string> calls;
};

TEST_F(AdsMediationModuleTest, WithoutAUnitEveryRequestEndsInItsWarning) {
    // Captured from before the module exists, because the first of the seven expected warnings
    // comes from its start-up. The other six belong to the six calls below, in order.
    LogCapture log;
    ads::AdsMediationModule& module = Module(false);
    module.ShowInterstitial("i");
    module.ShowRewardedVideo("shop", {{"coins", 5}}, "r");
    module.ShowBanner(ads::BannerPosition::BOTTOM, "b");
    module.RemoveBanner("b");
    EXPECT_FALSE(module.IsInterstitialReady("i"));
    EXPECT_FALSE(module.IsRewardedVideoReady("r"));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{
                  "[ZorvLog - WARNING] No ads mediation SDK detected",
                  "[ZorvLog - WARNING] No Ads Mediation Unit found. Can't show interstitial",
                  "[ZorvLog - WARNING] No Ads Mediation Unit found. Can't show rewarded video",
                  "[ZorvLog - WARNING] No Ads Mediation Unit found. Can't show banner",
                  "[ZorvLog - WARNING] No Ads Mediation Unit found. Can't remove banner",
                  "[ZorvLog - WARNING] No Ads Mediation Unit found. Can't check if Inter is ready",
                  "[ZorvLog - WARNING] No Ads Mediation Unit found. Can't check if RV is ready"}));
    // Nothing was stored for the placement: a reward gets no parameters.
    bundle::EventParameters got{{"stale", 1}};
    // The stale entry put in beforehand makes the check meaningful: the map can only end up empty
    // if the delegate ran and was given empty parameters. The request for "shop" above had coins,
    // but without a unit they were not kept.
    module.AddRewardDelegate("shop", [&](const bundle::EventParameters& p) { got = p; });
    module.RewardedVideoReward("shop");
    EXPECT_TRUE(got.empty());
}

TEST_F(AdsMediationModuleTest, TheUnitStartsAtTheFirstConsentDecisionWhateverItsValue) {
    ads::AdsMediationModule& module = Module(true);
    // Even a refusal starts the unit. It is told the consent value first and initialised with the
    // same value after that. The second decision is passed on as an update, without another
    // Initialize.
    module.ConsentUpdate(false);
    module.ConsentUpdate(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"UpdateUserConsent false", "Initialize false",
                                               "UpdateUserConsent true"}));
}

TEST_F(AdsMediationModuleTest, ARewardGetsTheParametersOfItsRequestOnce) {
    ads::AdsMediationModule& module = Module(true);
    std::vector<size_t> sizes;
    // The 99 is a marker: if this first delegate were still registered, it would appear among the
    // sizes.
    module.AddRewardDelegate("shop", [&](const bundle::EventParameters&) { sizes.push_back(99); });
    // The second registration under the key replaces the first.
    module.AddRewardDelegate("shop", [&](const bundle::EventParameters& p) {
        sizes.push_back(p.size());
    });
    module.ShowRewardedVideo("shop", {{"coins", 5}, {"from", std::string("store")}}, "unit");
    // The first reward delivers the two stored parameters and uses them up, so the second reward
    // for the same placement gets none. "other" has no delegate and adds no entry, which leaves
    // the sizes 2 and 0.
    module.RewardedVideoReward("shop");
    module.RewardedVideoReward("shop");
    module.RewardedVideoReward("other");
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"DisplayRewardedVideo shop unit"}));
}

TEST_F(AdsMediationModuleTest, BannerRemovalAndAvailabilityFollowTheUnit) {
    ads::AdsMediationModule& module = Module(true);
    LogCapture log;
    // The unit answers that no banner exists, so the module stops here with a log line and the
    // unit's RemoveBanner is not called.
    module.RemoveBanner("b");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "[ZorvLog - INFOS] No banner created. RemoveBanner not called"));
    // Without the interpreter a report is dropped with its warning; the banner's availability
    // coming back forwards nothing either way.
    module.AdStatusChanged(ads::AdFormat::BANNER, true);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[ZorvLog - WARNING] IAdsMediationCallback not set. Can't notify the ad "
                        "availability status changes"));
}

TEST_F(AdsMediationModuleTest, TheDelayerDoublesItsWaitsUntilReset) {
    Build();
    bundle::ZorvLog::level = bundle::ZorvLogLevel::DEBUG;
    auto& host = runtime->CreateGameObject("Host").AddComponent<Host>();
    ads::DelayRequester delayer(host, ads::AdFormat::RV);
    std::vector<double> requestedAt;
    // Notes the game time at which the delayer lets the request through, so the waits can be
    // measured without a real clock.
    const auto request = [&] { requestedAt.push_back(runtime->GetTime().GameTime()); };
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        const size_t before = requestedAt.size();
        const double start = runtime->GetTime().GameTime();
        delayer.Ask(request);
        // The frame limit keeps a request that does not come from hanging the test. With frames of
        // a sixtieth of a second, 200 frames are more than three seconds, well beyond the longest
        // wait of one second.
        for (int frame = 0; frame < 200 && requestedAt.size() == before; ++frame) {
            Frames(1);
        }
        ASSERT_EQ(requestedAt.size(), before + 1);
        const double waited = requestedAt.back() - start;
        // The expected waits are 0, then 0.25 * 2 = 0.5, then 0.25 * 4 = 1 second. Even a wait of
        // 0 is expected to take a frame, hence the lower bound of 1/60. The tolerance of one and a
        // half frames allows for waits that end on a frame boundary.
        EXPECT_NEAR(waited, std::max(i == 0 ? 0.0 : 0.25 * (1 << i), 1.0 / 60.0), 1.5 / 60.0);
    }
    // Without the reset the doubling would make the next wait 2 seconds. The last request is not
    // waited for, as its log line already shows that the delay is back to 0.
    delayer.Reset();
    delayer.Ask(request);
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{
                  "[ZorvLog - DEBUG] Waiting 0 seconds before requesting RV",
                  "[ZorvLog - DEBUG] Waiting 0.5 seconds before requesting RV",
                  "[ZorvLog - DEBUG] Waiting 1 seconds before requesting RV",
                  "[ZorvLog - DEBUG] Ad request delayer reset for RV",
                  "[ZorvLog - DEBUG] Waiting 0 seconds before requesting RV"}));
}

}  // namespace
}  // namespace framework::sdk::test
