/*
 * Runs whole starts of the SDK and checks how the applicable law is found and what follows from it
 * for the popup, the stored record and the modules. The law comes from an earlier agreement, a
 * forced setting, the consent file or a local server that plays the geolocation endpoint. The
 * tests read the result from several sides: the feature's own data, the file on disk, the traced
 * events and the SDK calls in the outbox. Preferences, files and server answers have to be in
 * place before Boot, because the start reads them. Calling Build again within one test stands for
 * the next start of the application.
 */
#include "framework/sdk/consent/UserConsentFeature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FileIO.h"
#include "engine/format/NrbfReader.h"
#include "engine/format/SerializableConsentData.h"
#include "framework/sdk/consent/ConsentSliderController.h"
#include "framework/sdk/consent/GDPRConsentPopup.h"
#include "framework/sdk/consent/GDPROptOutPopup.h"
#include "framework/sdk/consent/OldVersionChecker.h"
#include "tests/framework/sdk/SdkFixture.h"
#include "tests/support/LocalServer.h"

namespace framework::sdk::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;
using engine::format::SerializableConsentData;

class UserConsentFeatureTest : public SdkFixture {
protected:
    // Reads the file through the serialized record type, not through ConsentFileManager, so the
    // tests see what is on disk apart from what the feature holds in memory. The size limit is the
    // reader's own.
    SerializableConsentData StoredRecord() const {
        SerializableConsentData record;
        std::string bytes;
        std::string error;
        EXPECT_TRUE(engine::core::ReadFile(ConsentFile().string(), engine::format::NrbfReader::MaxBytes, bytes, error)) << error;
        EXPECT_TRUE(SerializableConsentData::FromBytes(bytes, record, error)) << error;
        return record;
    }
    // Plays an earlier run that left a consent behind, so it must be called before the start that
    // is to find the record. The names and the flags are two lists paired by position.
    void Store(const SerializableConsentData& record) const {
        fs::create_directories(ConsentFile().parent_path());
        std::string error;
        ASSERT_TRUE(engine::core::WriteFileAtomically(ConsentFile().string(), record.ToBytes(),
                                                      error));
    }
    // "module consent" of each consent-module event of this start.
    std::vector<std::string> ModuleDecisions() const {
        std::vector<std::string> decisions;
        for (const Json& event : Events({"consent-module"})) {
            decisions.push_back(event["module"].get<std::string>() +
                                (event["consent"].get<bool>() ? " true" : " false"));
        }
        return decisions;
    }
    // Gives settings fields without the outer braces. The raw string ends inside the endpoint's
    // value, so the closing quote is added after the URL. Extra fields follow a comma, which is
    // left out when there are none, as JSON allows no trailing comma.
    std::string Endpoint(const std::string& fields) const {
        return R"("forceGrantConsent": false, "geolocationEndpoint": ")" + server.Url("") +
               "\"" + (fields.empty() ? "" : ", " + fields);
    }
    // Gives null while no GDPR popup is open, which the tests use both as a result and as a
    // condition to wait for.
    consent::GDPRConsentPopup* ConsentPopup() const {
        return engine::core::FindComponentInScene<consent::GDPRConsentPopup>(
            runtime->GetPersistentScene());
    }

    // Belongs to the fixture and not to the runtime, so its request counts run on when a test
    // builds a second start.
    depot::testing::LocalServer server;
};

TEST_F(UserConsentFeatureTest, AnEarlierVersionsAgreementGrantsEverythingWithoutAsking) {
    Build();
    // Set between Build and Boot: prefs is used only once Build has run, and the start must
    // already find the agreement.
    prefs->SetInt(consent::OldVersionChecker::AgreementKey, 1);
    consent::UserConsentFeature& consent = Boot(Endpoint(""));
    Frames(3);
    EXPECT_EQ(consent.UserData().applicableLaw, "NONE");
    EXPECT_EQ(consent.UserData().consentStatus, consent::ConsentData::Status::OPTIN);
    EXPECT_EQ(ModuleDecisions(), (std::vector<std::string>{"Analytics true",
                                                           "AdsMediationModule true",
                                                           "Acquisition true"}));
    EXPECT_EQ(Events({"consent-law"}),
              (std::vector<Json>{{{"t", 0.0}, {"event", "consent-law"}, {"law", "NONE"},
                                  {"source", "preference"}}}));
    // The preference alone settles the law: a request would be counted here even if its answer
    // were ignored.
    EXPECT_EQ(server.Requests("/iploc/"), 0);
    EXPECT_EQ(ConsentPopup(), nullptr);
    EXPECT_EQ(protocol->accepted, 1);
}

TEST_F(UserConsentFeatureTest, AForcedGdprOpensThePopupWithoutAskingTheEndpoint) {
    Build();
    Boot(Endpoint(R"("forcedLaw": "GDPR")"));
    Frames(2);
    // The endpoint is configured and would be reachable, so zero requests show that the forced law
    // takes its place.
    EXPECT_EQ(server.Requests("/iploc/"), 0);
    ASSERT_NE(ConsentPopup(), nullptr);
    EXPECT_EQ(Events({"consent-popup"}).size(), 1u);
    // While the popup waits for an answer no module is told anything, and the protocol is not
    // accepted yet; in the tests where the consent is settled, accepted reaches 1.
    EXPECT_TRUE(ModuleDecisions().empty());
    EXPECT_EQ(protocol->accepted, 0);
}

TEST_F(UserConsentFeatureTest, ValidatingTheGdprPopupStoresTheConsentBeforeAnyModuleStarts) {
    server.Answer("/iploc/", 200, R"({"law": "GDPR", "country": "FR"})");
    Build();
    consent::UserConsentFeature& consent = Boot(Endpoint(""));
    // The answer comes over a real local connection after an unknown number of frames, so the test
    // waits for the popup instead of counting frames.
    ASSERT_TRUE(RunUntil([&] { return ConsentPopup() != nullptr; }));
    Frames(1);
    EXPECT_TRUE(Outbox().empty());
    // The law is already on disk while the popup is still open, with the status UNKNOWN because
    // the user has not answered.
    SerializableConsentData asked = StoredRecord();
    EXPECT_EQ(asked.applicableLaw, "GDPR");
    EXPECT_EQ(asked.consentStatus, "UNKNOWN");

    ConsentPopup()->ValidateClick();
    EXPECT_EQ(consent.UserData().consentStatus, consent::ConsentData::Status::OPTIN);
    EXPECT_EQ(StoredRecord(), (SerializableConsentData{
                                  "GDPR", "OPTIN", {"Analytics", "AdsMediationModule", "Acquisition"},
                                  {true, true, true}}));
    std::vector<std::string> order;
    // The first consent-saved is the law with its UNKNOWN status, the second is the user's answer.
    // That second one must come before the first consent-module, so that no module starts on a
    // consent that is not stored. Four calls follow the first module and three follow the third;
    // the one between them makes none.
    for (const Json& event : Events({"consent-law", "consent-saved", "consent-popup",
                                     "consent-module", "sdk-call"})) {
        order.push_back(event["event"].get<std::string>());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"consent-law", "consent-saved", "consent-popup",
                                               "consent-saved", "consent-module", "sdk-call",
                                               "sdk-call", "sdk-call", "sdk-call",
                                               "consent-module", "consent-module", "sdk-call",
                                               "sdk-call", "sdk-call"}));
    EXPECT_EQ(Outbox(), (std::vector<std::string>{
                            "FacebookAnalytics IsInitialized", "FacebookAnalytics Init",
                            "FacebookAnalytics IsInitialized", "FacebookAnalytics ActivateApp",
                            "Tenjin GetInstance", "Tenjin OptIn", "Tenjin Connect"}));
    EXPECT_EQ(protocol->accepted, 1);

    // The next start reads the consent and asks nothing.
    Build();
    Boot(Endpoint(""));
    Frames(3);
    // Still the single request of the first start: the server outlived the second Build, so a new
    // request would make this 2.
    EXPECT_EQ(server.Requests("/iploc/"), 1);
    EXPECT_EQ(ConsentPopup(), nullptr);
    // The source tells this start from one that asked the endpoint, even though both end with the
    // same law and flags.
    EXPECT_EQ(Events({"consent-law"})[0]["source"], "file");
    EXPECT_EQ(ModuleDecisions(), (std::vector<std::string>{"Analytics true",
                                                           "AdsMediationModule true",
                                                           "Acquisition true"}));
}

TEST_F(UserConsentFeatureTest, UnderCcpaTheLawIsStoredAndNoModuleHearsAnything) {
    server.Answer("/iploc/", 200, R"({"law": "CCPA"})");
    Build();
    LogCapture log;
    consent::UserConsentFeature& consent = Boot(Endpoint(""));
    // Waits on the law itself, because under CCPA neither the GDPR popup nor a module event marks
    // the moment the answer arrives.
    ASSERT_TRUE(RunUntil([&] { return consent.UserData().applicableLaw == "CCPA"; }));
    Frames(2);
    EXPECT_EQ(StoredRecord().applicableLaw, "CCPA");
    EXPECT_EQ(ConsentPopup(), nullptr);
    EXPECT_TRUE(ModuleDecisions().empty());
    EXPECT_TRUE(log.Has(LogLevel::Info, "[ZorvLog - INFOS] Law detected with Geolocation : "
                                        "ZorvSDK.IPGeolocation.IPLocApplicableLaw"));
    // The law is known but the user has decided nothing, so the status stays UNKNOWN and the
    // modules are left uninformed instead of being told no.
    EXPECT_TRUE(log.Has(LogLevel::Info, "[ZorvLog - INFOS] User consent set to UNKNOWN"));
}

TEST_F(UserConsentFeatureTest, WithoutAnAnswerTheModulesHearNoAndTheNextStartAsksAgain) {
    // The status is 200 and only the body is unusable, so the failure comes from reading the
    // answer and not from the connection.
    server.Answer("/iploc/", 200, "not json");
    for (int start = 1; start <= 2; ++start) {
        Build();
        LogCapture log;
        consent::UserConsentFeature& consent = Boot(Endpoint(""));
        // The protocol object and the server are shared by both starts, so their counters run on:
        // 1 after the first start, 2 after the second.
        ASSERT_TRUE(RunUntil([&] { return protocol->accepted == start; }));
        EXPECT_TRUE(log.Has(LogLevel::Warning,
                            "[ZorvLog - WARNING] Can't get Geolocation from server"));
        // The law stays empty, unlike NONE, which is an answer. That difference is why the second
        // start asks again where a stored law would have been taken.
        EXPECT_EQ(consent.UserData().applicableLaw, "");
        EXPECT_EQ(ModuleDecisions(), (std::vector<std::string>{"Analytics false",
                                                               "AdsMediationModule false",
                                                               "Acquisition false"}));
        EXPECT_EQ(server.Requests("/iploc/"), start);
    }
    EXPECT_EQ(StoredRecord().consentStatus, "UNKNOWN");
    // A module told false makes no SDK call at all, over both starts.
    EXPECT_TRUE(Outbox().empty());
}

TEST_F(UserConsentFeatureTest, TheOptOutPopupWithAnalyticsOffWithdrawsOnlyItsConsent) {
    Store({"GDPR", "OPTIN", {"Analytics", "AdsMediationModule", "Acquisition"},
           {true, true, true}});
    Build();
    bundle::ZorvSDKCore& core = LoadCore(Endpoint(""));
    // LoadCore is used in place of Boot because the test needs the core for TriggerOptOut. Setting
    // the protocol is what starts the consent processing, so it must come before the trigger.
    core.SetProtocol(protocol);
    Frames(1);
    core.TriggerOptOut();
    Frames(2);
    auto* popup = engine::core::FindComponentInScene<consent::GDPROptOutPopup>(
        runtime->GetPersistentScene());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->SliderList().size(), 3u);
    // The sliders open on the stored flags, all on here. Only Analytics is moved, so the other two
    // must come back as they were.
    for (const auto& [module, slider] : popup->SliderList()) {
        EXPECT_EQ(slider->GetSliderValue(), 1.0f) << module;
        if (module == "Analytics") {
            slider->SetSliderValue(false);
        }
    }
    popup->ValidateClick();
    // The first three decisions are the start's, taken from the file. The last three follow the
    // popup: every module is told again, including the two whose flag did not change.
    EXPECT_EQ(ModuleDecisions(), (std::vector<std::string>{
                                     "Analytics true", "AdsMediationModule true",
                                     "Acquisition true", "Analytics false",
                                     "AdsMediationModule true", "Acquisition true"}));
    // One module switched off is enough for the status OPTOUT, although two of the three flags
    // remain true.
    EXPECT_EQ(StoredRecord(),
              (SerializableConsentData{"GDPR", "OPTOUT",
                                       {"Analytics", "AdsMediationModule", "Acquisition"},
                                       {false, true, true}}));
    Frames(1);
    EXPECT_EQ(engine::core::FindComponentInScene<consent::GDPROptOutPopup>(
                  runtime->GetPersistentScene()),
              nullptr);
}

TEST_F(UserConsentFeatureTest, AModuleTheFileListsButTheBuildLacksIsDroppedFromTheFile) {
    // Retired stands in the middle of the list with the only false flag, so removing a name
    // without its flag would shift the flags of the modules after it.
    Store({"NONE", "OPTIN", {"Analytics", "Retired", "AdsMediationModule", "Acquisition"},
           {true, false, true, true}});
    Build();
    LogCapture log;
    consent::UserConsentFeature& consent = Boot(Endpoint(""));
    Frames(2);
    EXPECT_FALSE(consent.UserData().modStatus.Contains("Retired"));
    // The shorter list is also written back, in the same order, so the entry does not return at
    // the next start.
    EXPECT_EQ(StoredRecord().keys,
              (std::vector<std::string>{"Analytics", "AdsMediationModule", "Acquisition"}));
    EXPECT_TRUE(log.Has(LogLevel::Info, "[ZorvLog - INFOS] Module list changed. Need to update "
                                        "UserData with updated Dictionary"));
}

TEST_F(UserConsentFeatureTest, TheOptOutTriggerShowsNothingWhenNoLawApplies) {
    Build();
    // A forced grant settles on the law NONE, as the state report below shows, and that is what
    // leaves the trigger with nothing to open.
    bundle::ZorvSDKCore& core = LoadCore(R"("forceGrantConsent": true)");
    core.SetProtocol(protocol);
    core.TriggerOptOut();
    Frames(2);
    EXPECT_EQ(engine::core::FindComponentInScene<consent::GDPROptOutPopup>(
                  runtime->GetPersistentScene()),
              nullptr);
    EXPECT_TRUE(Events({"consent-popup"}).empty());
}

TEST_F(UserConsentFeatureTest, TheStateReportShowsTheLawTheStatusAndEachModule) {
    Build();
    Boot(R"("forceGrantConsent": true)");
    Frames(1);
    // The nested braces turn into a JSON object because every pair begins with a string, and
    // ordered_json keeps the members in the order written.
    EXPECT_EQ(report->Collect()["consent"],
              (nlohmann::ordered_json{
                  {"law", "NONE"},
                  {"status", "OPTIN"},
                  {"modules",
                   {{"Analytics", true}, {"AdsMediationModule", true}, {"Acquisition", true}}}}));
}

}  // namespace
}  // namespace framework::sdk::test
