/*
 * Drives the acquisition module through consent decisions and events, then checks which Tenjin
 * calls came out. A test builds a runtime, loads a scene holding the core, and takes the module
 * from the core's children. Calls are read back from the outbox file in the test folder, and
 * refusals from a log capture. Consent is the switch in between: the module has to hear a grant
 * before an event can become a call.
 */
#include "framework/sdk/acquisition/AcquisitionModule.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/sdk/ids/IDHolderManager.h"
#include "tests/framework/sdk/SdkFixture.h"

namespace framework::sdk::test {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// The shipped identifier asset's Tenjin key.
constexpr const char* ShippedKey = "DEPOTDEVELOPMENTTENJINKEY0000000";

class AcquisitionModuleTest : public SdkFixture {
protected:
    // Loads the core with forced consent off, so the module has no consent until a test calls
    // ConsentUpdate itself. The module belongs to the core's object tree, so the reference is good
    // while the runtime keeps that tree.
    acquisition::AcquisitionModule& Module() {
        Build();
        LoadCore(R"("forceGrantConsent": false)");
        return *bundle::ZorvSDKCore::Instance()
                    ->GetComponentInChildren<acquisition::AcquisitionModule>();
    }
    // Picks the Tenjin entries out of the outbox, in order, and drops their prefix: "Tenjin
    // Connect" comes back as "Connect". Entries of other services are skipped.
    std::vector<std::string> Tenjin() const {
        std::vector<std::string> calls;
        for (const std::string& call : Outbox()) {
            if (call.starts_with("Tenjin ")) {
                // The prefix with its space is seven characters long, so the cut has to change
                // along with the text tested above.
                calls.push_back(call.substr(7));
            }
        }
        return calls;
    }
    static std::string Read(const fs::path& path) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(AcquisitionModuleTest, ConsentStartsTenjinOnceAndAWithdrawalOptsOutForTheRun) {
    acquisition::AcquisitionModule& module = Module();
    LogCapture log;
    // No decision has been made yet, so the event ends in a warning. It is not kept for later
    // either: the list after the grant below holds no SendEvent.
    module.TrackEvent("purchase", {{"item", "bus"}});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[ZorvLog - WARNING] Event not tracked because module "
                                           "does not have consent."));
    // A refusal before the first start makes no Tenjin call at all, not even an opt-out.
    module.ConsentUpdate(false);
    EXPECT_TRUE(Tenjin().empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[ZorvLog - WARNING] Acquisition SDK not initialize "
                                           "because module does not have consent"));
    module.ConsentUpdate(true);
    EXPECT_EQ(Tenjin(), (std::vector<std::string>{"GetInstance", "OptIn", "Connect"}));
    // The withdrawal adds GetInstance and OptOut to the three calls of the start. The grant after
    // it adds nothing, which is why the list ends at five entries.
    module.ConsentUpdate(false);
    module.ConsentUpdate(true);
    EXPECT_EQ(Tenjin(),
              (std::vector<std::string>{"GetInstance", "OptIn", "Connect", "GetInstance", "OptOut"}));
}

TEST_F(AcquisitionModuleTest, AnEventGoesWithItsFirstValueOnlyOrByNameAlone) {
    acquisition::AcquisitionModule& module = Module();
    module.ConsentUpdate(true);
    LogCapture log;
    // Key "a" comes first both as written and by name, so the expected value "first" holds under
    // either order.
    module.TrackEvent("two", {{"a", "first"}, {"b", "second"}});
    module.TrackEvent("none", {});
    std::vector<Json> sent;
    // The outbox is read as JSON here because the arguments matter, and the strings the other
    // tests compare hold just the service and the call.
    for (const Json& line : JsonLines(folder / "data/sdk-outbox.jsonl")) {
        if (line["call"] == "SendEvent") {
            sent.push_back(line["args"]);
        }
    }
    // An event without parameters is sent with no eventValue field, rather than with an empty one.
    EXPECT_EQ(sent, (std::vector<Json>{{{"eventName", "two"}, {"eventValue", "first"}},
                                       {{"eventName", "none"}}}));
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "DEBUG_TENJIN -> TrackEvent -> Tenjin Event two should be send"));
}

TEST_F(AcquisitionModuleTest, TheKeyIsNeverWrittenToTheLogTheTraceOrTheOutbox) {
    // The capture starts before the core is loaded, so lines written during start-up are searched
    // as well.
    LogCapture log;
    acquisition::AcquisitionModule& module = Module();
    // DEBUG lets lines of all four levels through, so the search covers the most talkative
    // setting.
    bundle::ZorvLog::level = bundle::ZorvLogLevel::DEBUG;
    module.ConsentUpdate(true);
    module.TrackEvent("install", {{"source", "store"}});
    module.ConsentUpdate(false);
    // Without this check the searches below could pass simply because Tenjin had not been called.
    ASSERT_FALSE(Tenjin().empty());
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(ShippedKey), std::string::npos) << line.text;
    }
    EXPECT_EQ(Read(folder / "data/sdk-outbox.jsonl").find(ShippedKey), std::string::npos);
    EXPECT_EQ(Read(folder / "trace1.jsonl").find(ShippedKey), std::string::npos);
}

TEST_F(AcquisitionModuleTest, WithoutAKeyTenjinSaysSoAndIsNeverCalled) {
    Build();
    // A core without an identifier provider: every key reads as empty.
    std::ofstream(folder / "App.json")
        << R"({"name": "App", "objects": [{"name": "ZorvSDKCore", "components": [
              {"type": "ZorvSDKCore", "fields": {"forceGrantConsent": false}}]}]})";
    // The temporary stream above is closed at the end of its own statement, so the scene file is
    // complete before the reader opens it.
    reader->LoadScene((folder / "App.json").string(), 0);
    auto& module =
        *bundle::ZorvSDKCore::Instance()->GetComponentInChildren<acquisition::AcquisitionModule>();
    LogCapture log;
    // Consent is granted before the event, so the event gets past the consent check and its error
    // is about the key.
    module.ConsentUpdate(true);
    module.TrackEvent("install", {});
    module.ConsentUpdate(false);
    EXPECT_TRUE(Tenjin().empty());
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{
                  "[ZorvLog - ERROR] Tenjin API Key: (null), unable to initialize SDK",
                  "[ZorvLog - ERROR] Tenjin API Key: (null), Can't send event",
                  "[ZorvLog - ERROR] Tenjin API Key: (null), unable to update SDK Consent"}));
}

TEST_F(AcquisitionModuleTest, TheIdentifierProviderAnswersByCategoryAndIdentifier) {
    Build();
    LoadCore(R"("forceGrantConsent": true)");
    const ids::InternalIDHolder* holder = bundle::ZorvSDKCore::Instance()->IDHolder();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetID("TenjinSDK", "API Key"), ShippedKey);
    EXPECT_EQ(holder->GetID("GeneralBundleID", "Android Bundle ID"), "com.zorv.depot");
    // "API Key" exists under TenjinSDK but not under this category. An identifier is looked up
    // inside its category, and a miss gives nullopt rather than an empty string.
    EXPECT_EQ(holder->GetID("GeneralBundleID", "API Key"), std::nullopt);
    EXPECT_EQ(holder->GetID("Unknown", "API Key"), std::nullopt);
}

}  // namespace
}  // namespace framework::sdk::test
