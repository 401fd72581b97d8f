#include "framework/sdk/analytics/AnalyticsModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/sdk/analytics/FacebookAnalyticsSDK.h"
#include "framework/sdk/outside/FacebookStandIn.h"
#include "framework/sdk/outside/OutsideServices.h"
#include "tests/framework/sdk/SdkFixture.h"

namespace framework::sdk::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

class AnalyticsModuleTest : public SdkFixture {
protected:
    // Adds the module to an object of its own, without a core or interpreter, so consent reaches
    // it only through the ConsentUpdate calls of the test.
    analytics::AnalyticsModule& Module() {
        Build();
        return runtime->CreateGameObject("Analytics").AddComponent<analytics::AnalyticsModule>();
    }
    // The names of the app events the Facebook stand-in recorded.
    std::vector<std::string> LoggedEvents() const {
        std::vector<std::string> names;
        for (const Json& line : JsonLines(folder / "data/sdk-outbox.jsonl")) {
            // The outbox also holds calls such as Init and ActivateApp. Only app events carry the
            // logEvent argument read below, so the filter has to come first.
            if (line["call"] == "LogAppEvent") {
                names.push_back(line["args"]["logEvent"].get<std::string>());
            }
        }
        return names;
    }
};

TEST_F(AnalyticsModuleTest, NetworksStartAtTheFirstConsentGrantedAndOnlyOnce) {
    analytics::AnalyticsModule& module = Module();
    // A refusal neither creates a network nor touches the SDK, so both lists are still empty.
    module.ConsentUpdate(false);
    EXPECT_TRUE(module.Networks().empty());
    EXPECT_TRUE(Outbox().empty());
    module.ConsentUpdate(true);
    // The repeated grant must leave no trace: still one network, and the four calls of a single
    // start.
    module.ConsentUpdate(true);
    ASSERT_EQ(module.Networks().size(), 1u);
    EXPECT_EQ(module.Networks()[0]->ID(), "Facebook");
    // IsInitialized appears twice, once to decide whether Init is needed and once more before the
    // app is activated.
    EXPECT_EQ(Outbox(), (std::vector<std::string>{
                            "FacebookAnalytics IsInitialized", "FacebookAnalytics Init",
                            "FacebookAnalytics IsInitialized", "FacebookAnalytics ActivateApp"}));
    module.TrackEvent("level_up", {{"level", 3}}, "");
    EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"level_up"}));
}

TEST_F(AnalyticsModuleTest, ASpecificNetworkGetsTheEventAloneAndAnUnknownOneNothing) {
    analytics::AnalyticsModule& module = Module();
    module.ConsentUpdate(true);
    LogCapture log;
    module.TrackEvent("only_facebook", {}, "Facebook");
    // An ID that matches no network drops the event with a warning. It does not fall back to the
    // networks that are running.
    module.TrackEvent("nowhere", {}, "Nobody");
    EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"only_facebook"}));
    // The network is chosen by its ID, "Facebook", but the log names it by its full type name.
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "[ZorvLog - INFOS] [AnalyticsModule] Tracking event on specific network "
                        "ZorvSDK.AnalyticsModule.FacebookAnalyticsSDK"));
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "[ZorvLog - WARNING] [AnalyticsModule] Didn't find specific network "
                        "Nobody in the network list."));
}

TEST_F(AnalyticsModuleTest, ParametersAreLoggedOnlyAtTheDebugLevel) {
    analytics::AnalyticsModule& module = Module();
    module.ConsentUpdate(true);
    {
        // The braces end this capture before the level is raised, so the lines seen before and
        // after the change stay apart.
        LogCapture log;
        module.TrackEvent("with", {{"placement", std::string("shop")}}, "");
        module.TrackEvent("without", {}, "");
        EXPECT_FALSE(log.Contains("Event params"));
        EXPECT_FALSE(log.Contains("Event without parameters"));
    }
    bundle::ZorvLog::level = bundle::ZorvLogLevel::DEBUG;
    LogCapture log;
    module.TrackEvent("with", {{"placement", std::string("shop")}, {"level", 3}}, "");
    module.TrackEvent("without", {}, "");
    // The parameters come out in key order, not as written: "placement" was passed first but
    // "level" is logged first. A space follows each pair, and another separates the two.
    EXPECT_TRUE(log.Has(LogLevel::Info, "[ZorvLog - DEBUG] [AnalyticsModule] Event params: "
                                        "(level,3)  (placement,shop) "));
    // This line carries the INFOS tag, yet it is written only once the level is DEBUG, as the
    // first half of the test shows.
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "[ZorvLog - INFOS] [AnalyticsModule] Event without parameters"));
}

TEST_F(AnalyticsModuleTest, EventsBeforeTheNetworkIsReadyWaitInOrderAndGoOutOnceItIs) {
    Build();
    // Working on the SDK object directly leaves the module's consent check out of the way, so the
    // events reach the queue.
    analytics::FacebookAnalyticsSDK facebook(*runtime);
    facebook.TrackEvent("first", {});
    facebook.TrackEvent("second", {{"n", 2}});
    ASSERT_EQ(facebook.StoredEvents().size(), 2u);
    EXPECT_EQ(facebook.StoredEvents()[0].first, "first");
    EXPECT_EQ(facebook.StoredEvents()[1].first, "second");
    EXPECT_TRUE(LoggedEvents().empty());
    // Init sends the stored events in the order they came in and leaves the queue empty, so
    // nothing is sent a second time.
    facebook.Init();
    EXPECT_TRUE(facebook.StoredEvents().empty());
    EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"first", "second"}));

    // An SDK some other code initialised is only activated.
    analytics::FacebookAnalyticsSDK again(*runtime);
    LogCapture log;
    again.Init();
    EXPECT_TRUE(log.Has(LogLevel::Info, "[ZorvLog - INFOS] [AnalyticsModule] FacebookAnalytics "
                                        "was already initialized, Activating App."));
}

TEST_F(AnalyticsModuleTest, AWithdrawnConsentStopsTheEventsOfRunningNetworks) {
    analytics::AnalyticsModule& module = Module();
    // The module does not store what arrives before consent. "before" is missing from the outbox
    // even after the grant, unlike events that reach an SDK object before its Init.
    module.TrackEvent("before", {}, "");
    module.ConsentUpdate(true);
    module.TrackEvent("granted", {}, "");
    module.ConsentUpdate(false);
    LogCapture log;
    module.TrackEvent("withdrawn", {}, "");
    EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"granted"}));
    // The withdrawal leaves the network in the list. It is the module that holds the event back,
    // not the removal of the network.
    EXPECT_EQ(module.Networks().size(), 1u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[ZorvLog - WARNING] [AnalyticsModule] Event withdrawn "
                                           "not tracked because module does not have consent."));
}

TEST_F(AnalyticsModuleTest, TheSdksOwnScreenPausesTheGameUntilItGivesItBack) {
    Build();
    analytics::FacebookAnalyticsSDK facebook(*runtime);
    // The argument tells whether the game is visible: false sets the time scale to 0, and true
    // brings it back to 1.
    facebook.OnHideUnity(false);
    EXPECT_EQ(runtime->GetTime().TimeScale(), 0.0f);
    facebook.OnHideUnity(true);
    EXPECT_EQ(runtime->GetTime().TimeScale(), 1.0f);
}

}  // namespace
}  // namespace framework::sdk::test
